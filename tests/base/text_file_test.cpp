#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string_view>

#include "TempFolder.h"
#include "base/TextFile.h"

using namespace frb;
namespace fs = std::filesystem;

namespace {

class TextFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = folder_.path();
    }
    void TearDown() override {
        testhooks::setWriteFailAfter(-1);
        testhooks::setFolderSyncHook({});
    }
    std::string path(const char* name) const { return (dir_ / name).string(); }
    static std::string bytesOf(const std::string& p) {
        std::ifstream in(p, std::ios::binary);
        std::stringstream ss;
        ss << in.rdbuf();
        return ss.str();
    }
    static void putBytes(const std::string& p, const std::string& bytes) {
        std::ofstream(p, std::ios::binary) << bytes;
    }
    frb::test::TempFolder folder_;
    fs::path dir_;
};

}  // namespace

TEST(Cp1252, ConvertsBothWaysAndMarksWhatItCannotHold) {
    const std::string utf8 = "M\u00fcller \u00df \u20ac \u2013 \u0160";
    const std::string cp = "M\xfcller \xdf \x80 \x96 \x8a";
    EXPECT_EQ(toCp1252(utf8), cp);
    EXPECT_EQ(fromCp1252(cp), utf8);
    EXPECT_EQ(toCp1252("\u65e5\u672c x"), "?? x");
    EXPECT_EQ(toCp1252("a\xff" "b"), "a?b");  // a stray byte is no UTF-8
    // Every byte survives the trip through UTF-8, the five unassigned ones too.
    std::string all;
    for (int b = 1; b < 256; ++b) all += static_cast<char>(b);
    EXPECT_EQ(toCp1252(fromCp1252(all)), all);
}

TEST(SplitLines, EveryLineEndingEndsALine) {
    struct Case {
        std::string bytes;
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        {"a\r\nb\r\n", {"a", "b"}},
        {"a\nb", {"a", "b"}},
        {"a\rb\r", {"a", "b"}},
        {"a\r\n\r\nb\r\n", {"a", "", "b"}},
        {"\r\n", {""}},
        {"", {}},
        {"x\n\r\ny", {"x", "", "y"}},
        {" 6 \r\nK\xf6ln\r\n", {" 6 ", "K\u00f6ln"}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(splitTextLines(c.bytes), c.lines);
        // Stopped after some lines, it makes those and says where the rest
        // begins: at the end exactly when no line is left.
        for (std::size_t max = 0; max <= c.lines.size() + 1; ++max) {
            std::vector<std::string> made;
            const std::size_t rest =
                forEachTextLine(c.bytes, [&](std::string_view l) { made.push_back(fromCp1252(l)); }, max);
            const std::size_t kept = std::min(max, c.lines.size());
            EXPECT_EQ(made, std::vector<std::string>(c.lines.begin(), c.lines.begin() + kept)) << max;
            EXPECT_EQ(rest < c.bytes.size(), max < c.lines.size()) << max;
            EXPECT_EQ(splitTextLines(c.bytes.substr(rest)).size(), c.lines.size() - kept) << max;
        }
    }
}

TEST_F(TextFileTest, WritesCp1252WithCrLfAndReadsItBack) {
    const std::vector<std::string> lines = {"SV K\u00f6ln", " 6.5 ", "", "\u20ac"};
    ASSERT_TRUE(writeTextLines(path("t.txt"), lines));
    EXPECT_EQ(bytesOf(path("t.txt")), "SV K\xf6ln\r\n 6.5 \r\n\r\n\x80\r\n");
    EXPECT_EQ(textFileSize(lines), bytesOf(path("t.txt")).size());
    EXPECT_EQ(readTextLines(path("t.txt")), lines);
}

// A bounded read stops once past its limit, so a larger file shows as
// larger without being read whole.
TEST_F(TextFileTest, ABoundedReadStopsOncePastItsLimit) {
    ASSERT_TRUE(writeTextLines(path("big.txt"), std::vector<std::string>(40000, "0123456789")));  // 480000 bytes
    EXPECT_EQ(readFileBytes(path("big.txt"), 1000000)->size(), 480000u);
    const auto cut = readFileBytes(path("big.txt"), 1000);
    ASSERT_TRUE(cut.has_value());
    EXPECT_GT(cut->size(), 1000u);
    EXPECT_LT(cut->size(), 480000u);
    EXPECT_FALSE(readFileBytes(path("none.txt"), 1000).has_value());
}

// A file larger than any of the game's is refused before it is read; of the
// rest only the lines asked for are made.
TEST_F(TextFileTest, AFileLargerThanAnyOfTheGamesIsRefusedUnread) {
    using Outcome = TextFileRead::Outcome;
    const std::string head = "eins\r\nzwei\r\n";
    struct Case {
        const char* what;
        std::string file;     // in the test folder; empty: none made
        std::size_t size;     // filled with line ends after head, or sparse zeros
        bool sparse;
        std::size_t maxLines;
        Outcome outcome;
        std::vector<std::string> lines;
        bool moreLines;
    };
    const Case cases[] = {
        {"all lines of a short file", "t.txt", head.size(), false, 5, Outcome::Read, {"eins", "zwei"}, false},
        {"as many lines as asked for", "t.txt", head.size(), false, 2, Outcome::Read, {"eins", "zwei"}, false},
        {"line ends up to the limit", "t.txt", kMaxTextFileBytes, false, 3, Outcome::Read, {"eins", "zwei", ""}, true},
        {"one byte over the limit", "t.txt", kMaxTextFileBytes + 1, false, 3, Outcome::TooLarge, {}, false},
        {"100 MB", "t.txt", std::size_t{100} << 20, true, 3, Outcome::TooLarge, {}, false},
        {"missing", "", 0, false, 3, Outcome::Unreadable, {}, false},
        {"a folder", "dir", 0, false, 3, Outcome::Unreadable, {}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove_all(path("t.txt"));
        if (c.file == "dir") {
            fs::create_directory(path("dir"));
        } else if (c.sparse) {
            std::ofstream(path("t.txt"), std::ios::binary).close();
            fs::resize_file(path("t.txt"), c.size);
        } else if (!c.file.empty()) {
            putBytes(path("t.txt"), head + std::string(c.size - head.size(), '\n'));
        }
        const std::string p = path(c.file.empty() ? "none.txt" : c.file.c_str());
        const TextFileRead r = readTextFile(p, c.maxLines);
        EXPECT_EQ(r.outcome, c.outcome);
        EXPECT_EQ(r.lines, c.lines);
        EXPECT_EQ(r.moreLines, c.moreLines);
        EXPECT_EQ(readTextLines(p).has_value(), c.outcome == Outcome::Read) << "the whole-file read keeps the limit";
        if (!c.file.empty() && c.file != "dir") {
            EXPECT_EQ(fs::file_size(p), c.size) << "reading leaves the file";
        }
    }
    // A file that tells no size, and never ends, is stopped by the bounded read.
    EXPECT_EQ(readTextFile("/dev/zero", 3).outcome, Outcome::TooLarge);
}

TEST_F(TextFileTest, MissingFileAndMissingFolderFail) {
    EXPECT_FALSE(readTextLines(path("none.txt")).has_value());
    EXPECT_FALSE(writeTextLines(path("no/such/folder.txt"), {"x"}));
}

TEST_F(TextFileTest, AWriteThatFailsPartWayKeepsTheOldFileAndLeavesNoTemp) {
    putBytes(path("t.txt"), "old\r\n");
    for (long long failAfter : {0LL, 1LL, 7LL}) {
        testhooks::setWriteFailAfter(failAfter);
        EXPECT_FALSE(writeTextLines(path("t.txt"), {"new line one", "new line two"})) << failAfter;
        EXPECT_EQ(bytesOf(path("t.txt")), "old\r\n");
    }
    testhooks::setWriteFailAfter(-1);
    int entries = 0;
    for (auto& e : fs::directory_iterator(dir_)) (void)e, ++entries;
    EXPECT_EQ(entries, 1) << "a temporary file was left behind";
    // With the fault gone the same write goes through.
    EXPECT_TRUE(writeTextLines(path("t.txt"), {"new"}));
    EXPECT_EQ(bytesOf(path("t.txt")), "new\r\n");
}

// After the rename the folder that names the file is synced, so that after a
// power cut it names the new file. A sync that fails does not make the write
// a failure: the new file is in place, the old one is gone.
TEST_F(TextFileTest, TheFolderIsSyncedAfterTheRename) {
    fs::create_directory(dir_ / "sub");
    struct Case {
        const char* what;
        std::string path;  // relative ones from the test folder
        fs::path folder;
        long long failAfter;  // a write that fails: no rename, no sync
        bool syncFails;
    };
    const Case cases[] = {
        {"in the current folder", "t.txt", dir_, -1, false},
        {"in a sub-folder", "sub/t.txt", dir_ / "sub", -1, false},
        {"by its full name", (dir_ / "sub" / "t.txt").string(), dir_ / "sub", -1, false},
        {"a sync that fails", "sub/t.txt", dir_ / "sub", -1, true},
        {"a write that fails", "sub/t.txt", dir_ / "sub", 3, false},
    };
    struct InFolder {
        fs::path old = fs::current_path();
        explicit InFolder(const fs::path& p) { fs::current_path(p); }
        ~InFolder() { fs::current_path(old); }
    } inFolder(dir_);
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        putBytes(c.path, "old\r\n");
        const std::string line = "new " + std::to_string(++n);
        std::vector<std::string> seenFolders, seenBytes;
        testhooks::setFolderSyncHook([&](const std::string& folder) {
            seenFolders.push_back(folder);
            seenBytes.push_back(bytesOf(c.path));
            return !c.syncFails;
        });
        testhooks::setWriteFailAfter(c.failAfter);
        const bool written = writeTextLines(c.path, {line});
        testhooks::setWriteFailAfter(-1);
        testhooks::setFolderSyncHook({});
        const bool fails = c.failAfter >= 0;
        EXPECT_EQ(written, !fails);
        EXPECT_EQ(bytesOf(c.path), fails ? "old\r\n" : line + "\r\n");
        if (fails) {
            EXPECT_TRUE(seenFolders.empty()) << "nothing was renamed";
            continue;
        }
        ASSERT_EQ(seenFolders.size(), 1u);
        EXPECT_TRUE(fs::equivalent(seenFolders[0], c.folder)) << seenFolders[0];
        EXPECT_EQ(seenBytes[0], line + "\r\n") << "synced before the rename";
    }
    int entries = 0;
    for (auto& e : fs::directory_iterator(dir_ / "sub")) (void)e, ++entries;
    EXPECT_EQ(entries, 1) << "a temporary file was left behind";
}
