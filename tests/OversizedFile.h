#pragma once
// Files of the game grown far past any real one: a sound beginning, then
// nothing but line ends, up to, just over and far over the size limit.
#include <cstddef>
#include <fstream>
#include <string>

#include "base/TextFile.h"

namespace frb::test {

struct OversizedCase {
    const char* what;
    std::size_t bytes;  // the whole file
    bool read;          // within the limit: the reader takes it
};

inline const OversizedCase kOversizedCases[] = {
    {"line ends up to the limit", kMaxTextFileBytes, true},
    {"one byte over the limit", kMaxTextFileBytes + 1, false},
    {"20 MB", std::size_t{20} << 20, false},
};

// Writes head, then line ends up to bytes in all.
inline void writeHeadThenLineEnds(const std::string& path, const std::string& head, std::size_t bytes) {
    std::ofstream(path, std::ios::binary) << head << std::string(bytes - head.size(), '\n');
}

}  // namespace frb::test
