#pragma once
// Finding the folder the game runs in.
#include <optional>
#include <string>
#include <vector>

namespace frb {

// The folders to look in, in order: data/ beside the executable, ../data
// from it, then the folder the build was made for.
std::vector<std::string> dataFolderCandidates(const std::string& exeDir, const std::string& builtIn);
// The first candidate that is an existing folder. What it holds is the
// start screen's concern: looking on for "teams.txt" would quietly move
// saves, settings and team edits to another folder, and a missing team file
// would never reach the fall-back to the delivered clubs.
std::optional<std::string> findDataFolder(const std::vector<std::string>& candidates);

}  // namespace frb
