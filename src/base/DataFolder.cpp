/*
 * Lists the places the game's data folder may be and picks the first one that exists.
 * dataFolderCandidates builds the ordered list, and findDataFolder only checks each entry for
 * being a directory.
 */
#include "base/DataFolder.h"

#include <filesystem>
#include <system_error>

namespace frb {

std::vector<std::string> dataFolderCandidates(const std::string& exeDir, const std::string& builtIn) {
    namespace fs = std::filesystem;
    std::vector<std::string> v;
    if (!exeDir.empty()) {
        v.push_back((fs::path(exeDir) / "data").lexically_normal().string());
        v.push_back((fs::path(exeDir) / ".." / "data").lexically_normal().string());
    }
    if (!builtIn.empty()) v.push_back(fs::path(builtIn).lexically_normal().string());
    return v;
}

std::optional<std::string> findDataFolder(const std::vector<std::string>& candidates) {
    // With the error_code overload, a path that cannot be checked counts as absent instead of
    // throwing.
    std::error_code ec;
    for (const std::string& c : candidates)
        if (std::filesystem::is_directory(c, ec)) return c;
    return std::nullopt;
}

}  // namespace frb
