#pragma once
// Finding the folder the game runs in: the one holding the team file.
#include <optional>
#include <string>
#include <vector>

namespace frb {

// The folders to look in, in order: data/ beside the executable, ../data
// from it, then the folder the build was made for.
std::vector<std::string> dataFolderCandidates(const std::string& exeDir, const std::string& builtIn);
// The first candidate that holds "teams.txt".
std::optional<std::string> findDataFolder(const std::vector<std::string>& candidates);

}  // namespace frb
