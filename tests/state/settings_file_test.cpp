#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>

#include "OversizedFile.h"
#include "TempFolder.h"
#include "base/TextFile.h"
#include "state/SettingsFile.h"

using namespace frb;
namespace fs = std::filesystem;

namespace {

class SettingsFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = folder_.path();
        file_ = (dir_ / "FRBgame.ini").string();
    }
    test::TempFolder folder_;
    fs::path dir_;
    std::string file_;
};

// The 17 values in file order, as whole numbers.
std::vector<long long> values(const GameState& g) {
    return {g.AlphaBlending, g.AlphaFarbCode, g.Performance, g.SpielZeitDelay, g.Sound, g.Music,
            g.Volume,        g.Simulation,    g.Bosstaste,   g.TWSteuerung,    g.HomeAd, g.ChanceNum,
            g.TestDefault1,  g.TestDefault2,  g.Level,       g.SpielTaktik,    g.Autoupdate};
}

const std::vector<std::string> kSample = {
    " 200 // AlphaBlending", " 8405056 // AlphaFarbCode", " 25 // Performance", " 3 // SpielZeitDelay",
    " 1 // Sound",           " 1 // Music",               "-3000 // Volume",     " 1 // Simulation",
    " 1 // Bosstaste",       " 1 // TWSteuerung",         " 1 // HomeAd",        " 4 // ChanceNum",
    " 17 // TestDefault1",   " 40 // TestDefault2",       " 3 // Level",         " 1 // SpielTaktik",
    " 1 // Autoupdate",
};
const std::vector<long long> kSampleValues = {200, 8405056, 25, 3, 1, 1, -3000, 1, 1, 1, 1, 4, 17, 40, 3, 1, 1};

// What a missing or unreadable line gives: the value the game is delivered with.
std::vector<long long> deliveredValues() {
    auto g = std::make_unique<GameState>();
    applySettingsLines(*g, deliveredSettingsLines());
    return values(*g);
}

}  // namespace

TEST_F(SettingsFileTest, WriteThenReadGivesTheSameSeventeenValues) {
    auto src = std::make_unique<GameState>();
    applySettingsLines(*src, kSample);
    ASSERT_EQ(values(*src), kSampleValues);
    ASSERT_TRUE(EinstellungenSpeichern(*src, file_));
    EXPECT_EQ(src->Dateiname, file_);
    EXPECT_EQ(readTextLines(file_), kSample);  // exactly the 17 lines, CR LF checked by the reader's split

    auto dst = std::make_unique<GameState>();
    EinstellungenLaden(*dst, file_);
    EXPECT_EQ(values(*dst), kSampleValues);
}

TEST_F(SettingsFileTest, MissingLinesTakeTheDeliveredValueNotThePreviousLine) {
    const auto delivered = deliveredValues();
    for (std::size_t kept : {16u, 14u, 0u}) {
        std::vector<std::string> lines(kSample.begin(), kSample.begin() + kept);
        auto g = std::make_unique<GameState>();
        applySettingsLines(*g, lines);
        auto want = kSampleValues;
        for (std::size_t i = kept; i < want.size(); ++i) want[i] = delivered[i];
        EXPECT_EQ(values(*g), want) << kept << " lines";
    }
}

// A line that does not begin with a number is as good as missing; one that
// does keeps its number, also an explicit 0.
TEST_F(SettingsFileTest, ALineWithoutANumberTakesTheDeliveredValue) {
    const auto delivered = deliveredValues();
    // The delivered panel can be read: translucent, not black.
    ASSERT_GT(delivered[0], 0);
    ASSERT_NE(delivered[1], 0);
    struct Case {
        int line;  // 1-based
        const char* text;
        bool garbled;
        long long want;  // when not garbled
    };
    const Case cases[] = {
        {1, "", true, 0},
        {1, " // AlphaBlending", true, 0},
        {2, "x6301712 // AlphaFarbCode", true, 0},
        {2, "-", true, 0},
        {3, "abc", true, 0},
        {5, " . // Sound", true, 0},
        {7, "E3", true, 0},
        {9, "\t", true, 0},
        {1, " 0 // AlphaBlending", false, 0},
        {2, "\t 0", false, 0},
        {7, " -0", false, 0},
        {12, "+2 Chancen", false, 2},
        {15, " .5e1 // Level", false, 4},
    };
    for (const Case& c : cases) {
        auto lines = kSample;
        lines[c.line - 1] = c.text;
        auto g = std::make_unique<GameState>();
        applySettingsLines(*g, lines);
        auto want = kSampleValues;
        want[c.line - 1] = c.garbled ? delivered[c.line - 1] : c.want;
        EXPECT_EQ(values(*g), want) << "line " << c.line << ": " << c.text;
    }
}

// Without the file, or with an empty one, the game starts as it is delivered
// (a readable panel), not with zeros.
TEST_F(SettingsFileTest, AMissingOrEmptyFileGivesTheDeliveredSettings) {
    auto delivered = std::make_unique<GameState>();
    EinstellungenLaden(*delivered, FRB_DATA_DIR "/FRBgame.ini");
    ASSERT_EQ(delivered->AlphaBlending, 120);

    auto g = std::make_unique<GameState>();
    EinstellungenLaden(*g, file_);  // no file at all
    EXPECT_EQ(values(*g), values(*delivered));
    EXPECT_EQ(g->Dateiname, file_);
    EXPECT_FALSE(fs::exists(file_)) << "reading writes nothing";

    ASSERT_TRUE(writeTextLines(file_, kSample));
    EinstellungenLaden(*g, file_);
    ASSERT_EQ(values(*g), kSampleValues);
    ASSERT_TRUE(writeTextLines(file_, {}));
    EinstellungenLaden(*g, file_);
    EXPECT_EQ(values(*g), values(*delivered)) << "an empty file";
    ASSERT_TRUE(writeTextLines(file_, std::vector<std::string>(kSettingsLines, "?? // garbled")));
    EinstellungenLaden(*g, file_);
    EXPECT_EQ(values(*g), values(*delivered)) << "a garbled file";
    ASSERT_TRUE(writeTextLines(file_, kSample));
    EinstellungenLaden(*g, file_);
    EXPECT_EQ(values(*g), kSampleValues);
}

// A file far larger than any settings file is not read: the game starts as
// delivered, as with a garbled file, and the file stays as it was. Up to
// the limit the first 17 lines count and the rest is left unsplit.
TEST_F(SettingsFileTest, AFileFarLargerThanSettingsGivesTheDeliveredValuesAndIsKept) {
    std::string head;
    for (const std::string& line : kSample) head += line + "\r\n";
    for (const test::OversizedCase& c : test::kOversizedCases) {
        SCOPED_TRACE(c.what);
        test::writeHeadThenLineEnds(file_, head, c.bytes);
        const auto written = fs::last_write_time(file_);
        auto g = std::make_unique<GameState>();
        const auto start = std::chrono::steady_clock::now();
        EinstellungenLaden(*g, file_);
        // Read and split whole, 20 MB of line ends took over ten seconds.
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1));
        EXPECT_EQ(values(*g), c.read ? kSampleValues : deliveredValues());
        EXPECT_EQ(fs::file_size(file_), c.bytes);
        EXPECT_EQ(fs::last_write_time(file_), written);
    }
}

TEST_F(SettingsFileTest, EveryValueIsBroughtIntoItsRange) {
    struct Case {
        int line;  // 1-based
        const char* text;
        long long want;
    };
    const Case cases[] = {
        {1, " 300 // AlphaBlending", 250}, {1, " 0", 0},          {2, "-5", 0},
        {2, " 99999999", 16777215},        {3, " 0", 1},          {4, " 0 // SpielZeitDelay", 1},
        {5, " 2.5 // Sound", 1},           {6, " 0.5", 0},        {7, "-20000 // Volume", -9000},
        {7, " 1500", 0},                   {7, "-1500.5", -1500}, {12, " 9", 5},
        {13, " 99999999 // TestDefault1", 74}, {14, "-3", 1},     {15, " 7 any text", 4},
        {15, " 2.5", 2},                   {15, " 3.5", 4},       {17, " 1E+30", 1},
    };
    for (const auto& c : cases) {
        auto lines = kSample;
        lines[c.line - 1] = c.text;
        auto g = std::make_unique<GameState>();
        applySettingsLines(*g, lines);
        EXPECT_EQ(values(*g)[c.line - 1], c.want) << c.text;
    }
}

TEST_F(SettingsFileTest, LinesCountByPositionNotByKey) {
    auto lines = kSample;
    lines[4] = " 0 // Sound";
    std::swap(lines[4], lines[5]);  // Music's line now comes fifth
    auto g = std::make_unique<GameState>();
    applySettingsLines(*g, lines);
    EXPECT_EQ(g->Sound, 1);
    EXPECT_EQ(g->Music, 0);
}

TEST(ShippedSettings, TheDeliveredFileIsTheOneTheGameKnows) {
    EXPECT_EQ(readTextLines(FRB_DATA_DIR "/FRBgame.ini"), deliveredSettingsLines());
}

TEST(ShippedSettings, ReadBackUnchangedAndInRange) {
    auto lines = readTextLines(FRB_DATA_DIR "/FRBgame.ini");
    ASSERT_TRUE(lines);
    auto g = std::make_unique<GameState>();
    EinstellungenLaden(*g, FRB_DATA_DIR "/FRBgame.ini");
    EXPECT_EQ(settingsLines(*g), *lines) << "a shipped value lies outside its range or the form differs";
}
