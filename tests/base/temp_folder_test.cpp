// The folders the tests write into: each one fresh, private and gone with
// everything in it afterwards, whatever an earlier run or another user
// left in the temporary folder.
#include <gtest/gtest.h>

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "TempFolder.h"

namespace frb {
namespace {

namespace fs = std::filesystem;

TEST(TempFolder, IsFreshPrivateAndGoneWithEverythingInIt) {
    fs::path gone;
    {
        const test::TempFolder a, b;
        EXPECT_NE(a.path(), b.path());
        for (const test::TempFolder* f : {&a, &b}) {
            ASSERT_TRUE(fs::is_directory(f->path()));
            EXPECT_TRUE(fs::is_empty(f->path()));
            EXPECT_EQ(f->path().parent_path(), fs::temp_directory_path());
            EXPECT_EQ(fs::status(f->path()).permissions() & fs::perms::all, fs::perms::owner_all);
        }
        fs::create_directories(a.path() / "splan" / "alt");
        std::ofstream(a.file("splan/SPLAN.004")) << "01-04 03-02\r\n";
        ASSERT_TRUE(fs::exists(a.file("splan/SPLAN.004")));
        gone = a.path();
    }
    EXPECT_FALSE(fs::exists(gone));
}

// Folders left under the names tests once used are neither taken over nor
// touched: a test never reads a file someone else wrote there.
TEST(TempFolder, LeavesWhatOthersLeftInTheTemporaryFolderAlone) {
    const test::TempFolder outer;
    const char* old = ::getenv("TMPDIR");
    const std::optional<std::string> saved = old ? std::optional<std::string>(old) : std::nullopt;
    ::setenv("TMPDIR", outer.path().c_str(), 1);
    const char* leftovers[] = {"splan_broken", "splan_extra", "splan_missing", "splan_none", "frb_test_"};
    for (const char* name : leftovers) {
        fs::create_directories(outer.path() / name / "splan");
        std::ofstream(outer.path() / name / "splan" / "SPLAN.004") << "someone else's\r\n";
    }
    fs::path made;
    {
        const test::TempFolder inner;
        made = inner.path();
        EXPECT_EQ(made.parent_path(), outer.path()) << "the temporary folder in use is the one asked for";
        EXPECT_TRUE(fs::is_empty(made));
    }
    if (saved) ::setenv("TMPDIR", saved->c_str(), 1);
    else ::unsetenv("TMPDIR");
    for (const char* name : leftovers) {
        EXPECT_NE(made.filename(), name);
        EXPECT_TRUE(fs::exists(outer.path() / name / "splan" / "SPLAN.004")) << name;
    }
    EXPECT_FALSE(fs::exists(made));
}

}  // namespace
}  // namespace frb
