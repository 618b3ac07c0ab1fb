#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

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
    void TearDown() override { testhooks::setWriteFailAfter(-1); }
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
        EXPECT_EQ(countTextLines(c.bytes), c.lines.size()) << "counted as split";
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
