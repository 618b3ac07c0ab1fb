// The settings pages' rules: slider arithmetic, the chance count's lock on
// the two boxes, the volume steps and the panel colour.
#include <gtest/gtest.h>

#include <memory>

#include "editor/SettingsRules.h"
#include "state/SettingsFile.h"

namespace frb::einstellungen {
namespace {

// For each of the four kinds and every whole value from sliderMin to sliderMax, knobLeft gives the
// knob's left edge and valueAt must read that same edge back as the value, so the two mappings
// stay inverse over the whole range.
TEST(SliderTest, EveryValidValueMapsToItsKnobAndBack) {
    for (SliderKind k : {SliderKind::Speed, SliderKind::Level, SliderKind::MatchTime, SliderKind::Alpha}) {
        for (int v = sliderMin(k); v <= sliderMax(k); ++v)
            EXPECT_EQ(valueAt(k, knobLeft(k, v)), v) << "kind " << static_cast<int>(k) << " value " << v;
    }
}

// The expected edges fix the spacing: Level steps 450 apart from 275, MatchTime 600 from 350,
// Speed 34.5 from 67 (67 + 49 × 34.5 = 1757.5) and Alpha 6.8 from 46.2 (46.2 + 250 × 6.8 =
// 1746.2).
TEST(SliderTest, KnobPlaces) {
    struct Case {
        SliderKind kind;
        int value;
        double left;
    } cases[] = {
        {SliderKind::Level, 1, 275},       {SliderKind::Level, 2, 725},     {SliderKind::Level, 3, 1175},
        {SliderKind::Level, 4, 1625},      {SliderKind::MatchTime, 1, 350}, {SliderKind::MatchTime, 3, 1550},
        {SliderKind::Speed, 1, 67},        {SliderKind::Speed, 50, 1757.5}, {SliderKind::Alpha, 1, 53},
        {SliderKind::Alpha, 250, 1746.2},  {SliderKind::Alpha, 0, 46.2},
    };
    // Fractional edges such as 1757.5 and 1746.2 are compared within 1e-9 rather than exactly.
    for (const Case& c : cases) EXPECT_NEAR(knobLeft(c.kind, c.value), c.left, 1e-9) << c.value;
    // A knob left of the drag range still stands for 0, and the label says so.
    EXPECT_EQ(valueAt(SliderKind::Alpha, 46.2), 0);
}

// placedValue clamps a stored value into the kind's range before it is drawn: Level 9 becomes 4,
// Speed 51 becomes 50 and Alpha 300 becomes 250, while Alpha 0 and Level 3 stay as they are.
TEST(SliderTest, StoredValuesOutOfRangeArePlacedOnTheBar) {
    struct Case {
        SliderKind kind;
        int stored, placed;
    } cases[] = {
        {SliderKind::Level, 0, 1},     {SliderKind::Level, 9, 4},   {SliderKind::MatchTime, 0, 1},
        {SliderKind::Speed, 0, 1},     {SliderKind::Speed, 51, 50}, {SliderKind::Alpha, 0, 0},
        {SliderKind::Alpha, 300, 250}, {SliderKind::Level, 3, 3},
    };
    for (const Case& c : cases) {
        const int v = placedValue(c.kind, c.stored);
        EXPECT_EQ(v, c.placed) << c.stored;
        // Whatever was stored, the clamped knob must lie wholly on the bar, with its left edge at
        // 0 or more and its right edge within kBarWidth.
        EXPECT_GE(knobLeft(c.kind, v), 0) << "the knob is on its bar";
        EXPECT_LE(knobLeft(c.kind, v) + kKnobWidth, kBarWidth);
    }
}

// move(x) adds x minus the press point to the current left edge: 1175 + (540 − 40) = 1675, so the
// press at 40.4 counts as 40. A refused candidate leaves the edge where it was, and the next move
// is measured from that unchanged edge.
TEST(SliderTest, DragFollowsThePointerOnlyInsideTheLimits) {
    // Level knob at level 3 (1175), grabbed 40 twips into the knob.
    SliderDrag d(knobLeft(SliderKind::Level, 3));
    EXPECT_FALSE(d.move(500)) << "moves before a press do nothing";
    d.press(40.4);
    EXPECT_TRUE(d.move(40 + 500));
    EXPECT_DOUBLE_EQ(d.left(), 1675);
    EXPECT_EQ(valueAt(SliderKind::Level, d.left()), 4);
    // Past the right limit: the knob stays, it is not pushed to the limit.
    EXPECT_FALSE(d.move(40 + 100));
    EXPECT_DOUBLE_EQ(d.left(), 1675);
    // A candidate exactly at a limit is refused too.
    EXPECT_FALSE(d.move(40 + (kDragMax - 1675)));
    EXPECT_TRUE(d.move(40 + (kDragMax - 1 - 1675)));
    EXPECT_DOUBLE_EQ(d.left(), kDragMax - 1);
    // Going back from kDragMax − 1 by (kDragMax − 1 − kDragMin) would land exactly on kDragMin and
    // is refused. One twip less lands on kDragMin + 1, which still reads as level 1.
    EXPECT_FALSE(d.move(40 - (kDragMax - 1 - kDragMin)));
    EXPECT_DOUBLE_EQ(d.left(), kDragMax - 1);
    EXPECT_TRUE(d.move(40 - (kDragMax - 2 - kDragMin)));
    EXPECT_DOUBLE_EQ(d.left(), kDragMin + 1);
    EXPECT_EQ(valueAt(SliderKind::Level, d.left()), 1);
    d.release();
    EXPECT_FALSE(d.move(40 + 300)) << "released: moves do nothing";
}

// The knob for 50 starts at 1757.5, outside the drag range. With the press at 75, a move to 80
// asks for 1762.5 and a move to 70 for 1752.5, and both are refused. A move to 65 asks for 1747.5,
// which is accepted and still reads as 50.
TEST(SliderTest, SpeedKnobAtFiftyCannotGoRightButGoesLeftOnceInside) {
    SliderDrag d(knobLeft(SliderKind::Speed, 50));
    d.press(75);
    EXPECT_FALSE(d.move(80));
    EXPECT_FALSE(d.move(70)) << "candidate 1752.5 still beyond the limit";
    EXPECT_TRUE(d.move(65));
    EXPECT_DOUBLE_EQ(d.left(), 1747.5);
    EXPECT_EQ(valueAt(SliderKind::Speed, d.left()), 50);
}

// Alpha 0 sits at 46.2, left of the drag range, so dragging can reach 1 at 51.1 and 250 at 1749
// but never 0.
TEST(SliderTest, TranslucencyDragCoversOneTo250) {
    SliderDrag d(knobLeft(SliderKind::Alpha, 0));
    d.press(10);
    EXPECT_TRUE(d.move(10 + 4.8 + 0.1));  // 51.1
    EXPECT_EQ(valueAt(SliderKind::Alpha, d.left()), 1);
    // The distance is taken from the current edge, so the candidate is exactly 1749.
    EXPECT_TRUE(d.move(10 + 1749 - d.left()));
    EXPECT_EQ(valueAt(SliderKind::Alpha, d.left()), 250);
}

// Each test gets a fresh GameState on the heap through SetUp.
class GamePageTest : public ::testing::Test {
protected:
    void SetUp() override { g_ = std::make_unique<GameState>(); }
    std::unique_ptr<GameState> g_;
};

TEST_F(GamePageTest, FixedChanceCountClearsAndLocksTheBoxes) {
    for (int n = 1; n <= 5; ++n) {
        // The same state serves every n, so HomeAd and SpielTaktik are set back to 1 in each round
        // to prove that loadGamePage clears them again.
        GameState& g = *g_;
        g.ChanceNum = static_cast<Int16>(n);
        g.HomeAd = 1;
        g.SpielTaktik = 1;
        loadGamePage(g);
        EXPECT_EQ(g.HomeAd, 0) << n;
        EXPECT_EQ(g.SpielTaktik, 0) << n;
        const GamePageView v = gamePageView(g);
        EXPECT_FALSE(v.boxesEnabled);
        EXPECT_FALSE(v.homeAdTicked);
        toggleHomeAd(g);
        toggleSpielTaktik(g);
        EXPECT_EQ(g.HomeAd, 0) << "a locked box does not react";
        EXPECT_EQ(g.SpielTaktik, 0);
        // Saved as 0.
        EXPECT_EQ(settingsLines(g)[10], " 0 // HomeAd");
        EXPECT_EQ(settingsLines(g)[15], " 0 // SpielTaktik");
    }
}

// Choosing 3 clears both boxes, so after switching back to 0 they are unlocked but unticked. A
// later choice of 0 only unlocks and leaves the ticks alone.
TEST_F(GamePageTest, ByTeamStrengthUnlocksTheBoxesUnticked) {
    GameState& g = *g_;
    g.HomeAd = 1;
    g.SpielTaktik = 1;
    chooseChanceCount(g, 3);
    EXPECT_EQ(g.ChanceNum, 3);
    chooseChanceCount(g, 0);
    EXPECT_EQ(g.ChanceNum, 0);
    GamePageView v = gamePageView(g);
    EXPECT_TRUE(v.boxesEnabled);
    EXPECT_FALSE(v.homeAdTicked);
    EXPECT_FALSE(v.taktikTicked);
    toggleHomeAd(g);
    EXPECT_EQ(g.HomeAd, 1);
    EXPECT_TRUE(gamePageView(g).homeAdTicked);
    // Choosing " nach Teamstärke" again leaves a ticked box ticked.
    chooseChanceCount(g, 0);
    EXPECT_EQ(g.HomeAd, 1);
    // The entry index equals the ChanceNum it sets: 0 is the by-strength entry, and 1 to 5 are the
    // fixed counts.
    EXPECT_EQ(chanceEntries()[0], " nach Teamstärke");
    EXPECT_EQ(chanceEntries()[1], " 1 Chance pro Team");
    EXPECT_EQ(chanceEntries()[5], " 5 Chancen pro Team");
}

// loadGamePage turns any non-zero Simulation into 1, the settings line records 1, and toggling
// flips between 0 and 1. The sliders are enabled only while it is 0.
TEST_F(GamePageTest, AnyNonZeroSimulationShowsTickedIsSavedAsOneAndLocksTheSliders) {
    GameState& g = *g_;
    g.Simulation = 2;
    loadGamePage(g);
    EXPECT_EQ(g.Simulation, 1);
    EXPECT_TRUE(gamePageView(g).simulationTicked);
    EXPECT_FALSE(gamePageView(g).slidersEnabled);
    EXPECT_EQ(settingsLines(g)[7], " 1 // Simulation");
    toggleSimulation(g);
    EXPECT_EQ(g.Simulation, 0);
    EXPECT_TRUE(gamePageView(g).slidersEnabled);
    toggleSimulation(g);
    EXPECT_EQ(g.Simulation, 1);
}

// Volumes run from -9000 to 0 in steps of 300. A step that would leave that range returns nullopt
// instead of clamping, so -8800 − 300 = -9100 and -100 + 300 = 200 are both refused.
TEST(VolumeTest, StepsStayBetweenZeroAndThirtyAndKeepTheirRemainder) {
    EXPECT_EQ(volumeStep(-9000, -1), std::nullopt) << "\"-\" at figure 0";
    EXPECT_EQ(volumeStep(0, +1), std::nullopt) << "\"+\" at figure 30";
    EXPECT_EQ(volumeStep(-8700, -1), -9000);
    EXPECT_EQ(volumeStep(-300, +1), 0);
    EXPECT_EQ(volumeStep(-8800, -1), std::nullopt) << "would pass -9000";
    struct Case {
        int volume;
        const char* figure;
    } cases[] = {{0, " 30"}, {-9000, " 0"}, {-600, " 28"}, {-4000, " 16.6666666666667"},
                 {-3700, " 17.6666666666667"}, {-4300, " 15.6666666666667"}};
    // The figure is 30 + volume / 300 with a leading blank: -600 gives 28, and -4000 gives 30 −
    // 13.333… = 16.6666666666667, printed to 15 significant digits.
    for (const Case& c : cases) EXPECT_EQ(volumeFigure(c.volume), c.figure) << c.volume;
    // -4000 keeps its remainder through the steps, up and down.
    EXPECT_EQ(volumeStep(-4000, +1), -3700);
    EXPECT_EQ(volumeStep(-4000, -1), -4300);
    EXPECT_EQ(volumeStep(-100, +1), std::nullopt);
}

// colourCode puts red in the lowest byte, green in the middle and blue in the top one, so {0x12,
// 0x34, 0x56} becomes 0x563412, and rgbOf undoes it.
TEST(ColourTest, ColourRoundTripsThroughTheSettingsCode) {
    struct Case {
        Rgb rgb;
        std::int32_t code;
    } cases[] = {{{0, 0, 0}, 0}, {{255, 0, 0}, 0x0000FF}, {{0, 255, 0}, 0x00FF00},
                 {{0, 0, 255}, 0xFF0000}, {{0x12, 0x34, 0x56}, 0x563412}, {{255, 255, 255}, 0xFFFFFF}};
    for (const Case& c : cases) {
        EXPECT_EQ(colourCode(c.rgb), c.code);
        EXPECT_EQ(rgbOf(c.code), c.rgb);
    }
}

// takeChosenColour returns false and keeps AlphaFarbCode when the chooser gives nullopt. Otherwise
// it stores the code, {0, 0x80, 0xFF} as 0xFF8000 for example, and returns true.
TEST(ColourTest, CancelledChooserKeepsTheColour) {
    auto g = std::make_unique<GameState>();
    g->AlphaFarbCode = 0x563412;
    EXPECT_FALSE(takeChosenColour(*g, std::nullopt));
    EXPECT_EQ(g->AlphaFarbCode, 0x563412);
    EXPECT_TRUE(takeChosenColour(*g, Rgb{0, 0x80, 0xFF}));
    EXPECT_EQ(g->AlphaFarbCode, 0xFF8000);
}

}  // namespace
}  // namespace frb::einstellungen
