#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "TempFolder.h"
#include "base/DataFolder.h"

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

// The first folder there is, whatever it holds: a folder without a usable
// team file is still the player's, and the start screen falls back to the
// delivered clubs there instead of moving the game elsewhere.
TEST(DataFolder, TakesTheFirstFolderThatExists) {
    const test::TempFolder folder;
    const fs::path& root = folder.path();
    for (const char* d : {"empty", "folderish", "full", "bin/data"}) fs::create_directories(root / d);
    std::ofstream(root / "full" / "teams.txt") << "x";
    fs::create_directories(root / "folderish" / "teams.txt");
    std::ofstream(root / "plainfile") << "x";
    auto at = [&](const char* d) { return (root / d).string(); };

    struct Case {
        const char* name;
        std::vector<std::string> candidates;
        std::optional<std::string> found;
    } cases[] = {
        {"no team file", {at("empty"), at("full")}, at("empty")},
        {"team file is a folder", {at("folderish"), at("full")}, at("folderish")},
        {"missing folders are passed over", {at("none"), at("none/deeper"), at("full")}, at("full")},
        {"a file is not a folder", {at("plainfile"), at("empty")}, at("empty")},
        {"nothing there", {at("none"), at("plainfile")}, std::nullopt},
        {"no candidates", {}, std::nullopt},
        // The program's own data/ comes before the folder it was built for.
        {"beside the program", dataFolderCandidates(at("bin"), at("full")), at("bin/data")},
        {"above the program", dataFolderCandidates(at("bin/data"), at("full")), at("bin/data")},
        {"built-in folder last", dataFolderCandidates(at("full"), at("empty")), at("empty")},
    };
    for (const Case& c : cases) EXPECT_EQ(findDataFolder(c.candidates), c.found) << c.name;
}

}  // namespace
}  // namespace frb
