#pragma once
// Line-oriented text files as the game keeps them on disk: Windows-1252,
// every line ended by CR LF. In memory every line is UTF-8.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace frb {

// Reads the whole file and splits it at CR LF (a lone LF or CR ends a line
// too). A final line without an ending still counts. nullopt when the file
// cannot be opened or read.
std::optional<std::vector<std::string>> readTextLines(const std::string& path);

// Splits bytes already in memory the same way (Windows-1252 in, UTF-8 out).
std::vector<std::string> splitTextLines(std::string_view bytes);

// Writes every line followed by CR LF. The old file is replaced only once the
// new one is complete on disk; on any failure it stays as it was and the
// result is false.
bool writeTextLines(const std::string& path, const std::vector<std::string>& lines);
// writeTextLines first writes beside the file under its name followed by this
// many more bytes, so a file name that long must still fit the file system.
constexpr std::size_t kTempSuffixLength = 10;  // ".tmpXXXXXX"
constexpr std::size_t kMaxFileNameBytes = 255;

std::string fromCp1252(std::string_view bytes);
// A character that Windows-1252 cannot hold becomes "?".
std::string toCp1252(std::string_view utf8);

namespace testhooks {
// Makes the next writes fail once this many bytes have gone out (negative:
// never). Lets a test prove that a half-written file never replaces the old one.
void setWriteFailAfter(long long bytes);
// false: writes skip waiting for the disk (fsync) before the rename, so a
// benchmark can tell what that wait costs. Never off in the game.
void setSyncWrites(bool sync);
}  // namespace testhooks

}  // namespace frb
