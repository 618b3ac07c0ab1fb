/*
 * Tests how the data folder is found. dataFolderCandidates yields three paths to try in order:
 * data beside the program, data one level above it, then the built-in folder. findDataFolder
 * returns the first candidate holding a regular file named teams.txt, or nothing when none does.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "TempFolder.h"
#include "platform/base/DataFolder.h"

namespace frb {
namespace {

namespace fs = std::filesystem;

TEST(DataFolder, LooksBesideTheProgramThenAboveItThenTheBuiltInFolder) {
    const auto c = dataFolderCandidates("/opt/frb/bin", "/src/frb/data");
    ASSERT_EQ(c.size(), 3u);
    EXPECT_EQ(c[0], "/opt/frb/bin/data");
    EXPECT_EQ(c[1], "/opt/frb/data");
    EXPECT_EQ(c[2], "/src/frb/data");
}

// Folder a holds a directory named teams.txt; b and c each hold the real file.
TEST(DataFolder, TakesTheFirstFolderHoldingTheTeamFile) {
    const test::TempFolder folder;
    const fs::path& root = folder.path();
    for (const char* d : {"a", "b", "c"}) fs::create_directories(root / d);
    std::ofstream(root / "b" / "teams.txt") << "x";
    std::ofstream(root / "c" / "teams.txt") << "x";
    // A folder named like the file does not count.
    fs::create_directories(root / "a" / "teams.txt");

    struct Case {
        std::vector<std::string> candidates;
        std::optional<std::string> found;
    } cases[] = {
        {{(root / "a").string(), (root / "b").string(), (root / "c").string()}, (root / "b").string()},
        {{(root / "c").string(), (root / "b").string()}, (root / "c").string()},
        {{(root / "a").string(), (root / "none").string()}, std::nullopt},
        {{}, std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(findDataFolder(c.candidates), c.found);
}

}  // namespace
}  // namespace frb
