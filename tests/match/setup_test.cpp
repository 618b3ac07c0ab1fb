/*
 * Checks the match set-up against a fixture whose random generator is either scripted with exact
 * draws or seeded. It covers how two clubs are handed over into the match teams, and how many
 * chances each side gets and in which minutes. It also covers how counts and level are kept in
 * range, how score and goal lines are reset, and how the speed setting picks pause and clock. Each
 * case lists its scripted values in the order the set-up draws them, and some cases check that
 * none are left over. The later tests cover pure helpers: slider knob mapping, goal and title
 * texts, half-even rounding, tactic names and the route to the result screen.
 */
#include <cmath>
#include <vector>

#include "MatchFixture.h"

namespace frb::test {
namespace {

// Hands each value to the scripted generator in a call of its own, keeping the order given.
void scriptAll(const std::vector<double>& values) {
    for (double v : values) rng().script({v});
}

using MatchSetUp = MatchFixture;

// Side 1 gets the club set up by the fixture, with its strikers in table order, and side 2 gets
// the other club; the user plays side 1 in competition 1.
TEST_F(MatchSetUp, HandOverTakesTheClubsStrikersInTableOrder) {
    const Spielteam& home = g().AktuellesSpiel[1];
    EXPECT_EQ(home.Name, "Kickers Auenthal");
    EXPECT_EQ(home.Offensive, 6);
    EXPECT_EQ(home.Heimtrikot, 31);
    EXPECT_EQ(home.Wappen, "auenthal.gif");
    EXPECT_EQ(home.Stuermer[1], 13);
    EXPECT_EQ(home.Stuermer[2], 20);
    EXPECT_EQ(home.Stuermer[3], 41);
    EXPECT_EQ(g().AktuellesSpiel[2].Stuermer[1], 14);
    EXPECT_EQ(g().AktuellesSpiel[2].Stuermer[3], 30);
    EXPECT_EQ(g().EigeneSeite, 1);
    EXPECT_EQ(g().Wettbewerb, 1);

    // Club 75 gives a team with an empty name and striker slot 1 at zero.
    Spielteam none = spielteamFromClub(g(), 75);
    EXPECT_TRUE(none.Name.empty());
    EXPECT_EQ(none.Stuermer[1], 0);
}

// Fixed chance counts spread evenly, side 2 one minute later; halves go to
// the even minute.
TEST_F(MatchSetUp, FixedChanceMinutes) {
    // One fixed chance count per case; the draw picks the match length, which is 90 at 0.0, 92 at
    // 0.4 and 94 at 0.99.
    struct Case {
        int chanceNum;
        double lengthDraw;
        int spielende;
        std::vector<int> side1, side2;
    } cases[] = {
        {3, 0.0, 90, {27, 53, 80}, {28, 54, 81}},
        {4, 0.4, 92, {20, 41, 62, 82}, {22, 42, 62, 83}},
        {1, 0.99, 94, {84}, {85}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.chanceNum);
        g().ChanceNum = static_cast<Int16>(c.chanceNum);
        // HomeAd and side 1's high motivation would add chances if the counts were drawn, so equal
        // counts on both sides show that fixed counts skip them.
        g().HomeAd = 1;                         // ignored with fixed counts
        g().AktuellesSpiel[1].Motivation = 90;  // ignored with fixed counts
        rng().clearScript();
        rng().script({c.lengthDraw});
        setUpMatch(g(), vars);
        // With fixed counts, the length draw is the only draw taken.
        EXPECT_EQ(rng().scriptedLeft(), 0u);
        ASSERT_EQ(g().Spielende, c.spielende);
        EXPECT_EQ(g().Spielminute, 1);
        ASSERT_EQ(g().ChancenAnzahl[1], static_cast<int>(c.side1.size()));
        ASSERT_EQ(g().ChancenAnzahl[2], static_cast<int>(c.side2.size()));
        for (size_t n = 0; n < c.side1.size(); ++n) {
            EXPECT_EQ(g().ChancenMinuten[1][n + 1], c.side1[n]);
            EXPECT_EQ(g().ChancenMinuten[2][n + 1], c.side2[n]);
        }
    }
}

// Drawn counts: attack roll, home advantage, tactic with its floor, then
// motivation (after the floor).
TEST_F(MatchSetUp, DrawnChanceCountsWithHomeAdvantageTacticAndMotivation) {
    struct Case {
        const char* what;
        double r1, r2;  // attack rolls, side 1 then side 2 (ratings 6 and 4)
        // spielTaktik 1 turns tactics on, taktik is the chosen tactic 1 to 5, and eigeneSeite is
        // the side it applies to.
        int homeAd, spielTaktik, taktik, eigeneSeite, motivation1, motivation2;
        int count1, count2;
        double defence1, defence2;
    } cases[] = {
        {"plain roll", 0.5, 0.5, 0, 0, 3, 1, 50, 50, 4, 3, 5, 7},
        {"home advantage", 0.5, 0.5, 1, 0, 3, 1, 50, 50, 5, 3, 5, 7},
        {"motivation lead 11", 0.5, 0.5, 0, 0, 3, 1, 61, 50, 5, 3, 5, 7},
        {"motivation lead 10", 0.5, 0.5, 0, 0, 3, 1, 60, 50, 4, 3, 5, 7},
        {"away motivation lead", 0.5, 0.5, 0, 0, 3, 1, 50, 61, 4, 4, 5, 7},
        {"Sehr Defensiv floors at 0", 0.0, 0.5, 0, 1, 1, 1, 50, 50, 0, 3, 7, 7},
        {"floor comes before motivation", 0.0, 0.5, 0, 1, 1, 1, 61, 50, 1, 3, 7, 7},
        {"Defensiv", 0.5, 0.5, 0, 1, 2, 1, 50, 50, 3, 3, 6, 7},
        {"Ausgewogen", 0.5, 0.5, 0, 1, 3, 1, 50, 50, 4, 3, 5, 7},
        {"Offensiv", 0.5, 0.5, 0, 1, 4, 1, 50, 50, 5, 3, 4, 7},
        {"Sehr Offensiv as side 2", 0.5, 0.5, 0, 1, 5, 2, 50, 50, 4, 5, 5, 5},
        {"tactic off", 0.5, 0.5, 0, 0, 5, 1, 50, 50, 4, 3, 5, 7},
        {"unknown tactic", 0.5, 0.5, 0, 1, 7, 1, 50, 50, 4, 3, 5, 7},
        {"user on side 2 floored at 0", 0.0, 0.0, 0, 1, 1, 2, 50, 50, 1, 0, 5, 9},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Clubs 5 and 9 start the match with defence 5 and 7; every case rebuilds the teams, so
        // earlier cases leave nothing behind.
        handOver(g(), 5, 9, c.eigeneSeite, 1);
        g().ChanceNum = 0;
        g().HomeAd = static_cast<Int16>(c.homeAd);
        g().SpielTaktik = static_cast<Int16>(c.spielTaktik);
        g().GewaehlteTaktik = static_cast<Int16>(c.taktik);
        g().AktuellesSpiel[1].Motivation = static_cast<Int16>(c.motivation1);
        g().AktuellesSpiel[2].Motivation = static_cast<Int16>(c.motivation2);
        rng().clearScript();
        scriptAll({c.r1, c.r2});
        // Worked from the table: at roll 0.5, side 1 (rating 6) gets 4 and side 2 (rating 4) gets
        // 3. Home advantage adds 1 to side 1. A motivation lead of 11 adds 1 to the leading side,
        // but a lead of 10 adds nothing. A tactic from 1 to 5 adds -2 to +2 chances to the user's
        // side and takes the same amount off its defence; tactic 5 on side 2 turns 3 chances into
        // 5 and defence 7 into 5. At roll 0.0, side 1 gets 1, so Sehr Defensiv floors it at 0
        // before a motivation lead lifts it back to 1.
        drawChanceCounts(g());
        applyTaktik(g());
        applyMotivation(g());
        EXPECT_EQ(g().ChancenAnzahl[1], c.count1);
        EXPECT_EQ(g().ChancenAnzahl[2], c.count2);
        EXPECT_EQ(g().AktuellesSpiel[1].Defensive, c.defence1);
        EXPECT_EQ(g().AktuellesSpiel[2].Defensive, c.defence2);
        EXPECT_EQ(g().Teams[5].Defensive, 5);  // the club keeps its rating
        EXPECT_EQ(g().Teams[9].Defensive, 7);
    }
}

// Five draws: two count rolls, the length draw, then one minute per side. The last draw gives
// floor(90 × 0.99999) = floor(89.9991) = 89, and a draw of 0.0 gives minute 0.
TEST_F(MatchSetUp, DrawnMinutesLieWithinTheMatchAndMayBeZero) {
    g().ChanceNum = 0;
    g().HomeAd = 0;
    g().SpielTaktik = 0;
    // counts 1 and 1, length 90, minutes from floor(90 x r) in single precision
    rng().script({0.0, 0.0, 0.0, 0.0, 0.99999});
    setUpMatch(g(), vars);
    EXPECT_EQ(g().Spielende, 90);
    EXPECT_EQ(g().ChancenMinuten[1][1], 0);   // never played
    EXPECT_EQ(g().ChancenMinuten[2][1], 89);  // the last minute before the end
}

// Edited ratings or settings can ask for more chances than the schedule
// holds; the set-up keeps both counts within it and writes nothing beyond.
TEST_F(MatchSetUp, ChanceCountsStayWithinTheSchedule) {
    struct Case {
        int chanceNum;
        double offensive;
    } cases[] = {{0, 40.0}, {25, 6.0}, {-3, 6.0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.chanceNum);
        g().ChanceNum = static_cast<Int16>(c.chanceNum);
        g().AktuellesSpiel[1].Offensive = g().AktuellesSpiel[2].Offensive = c.offensive;
        g().HomeAd = 1;
        g().SpielTaktik = 1;
        g().GewaehlteTaktik = 5;
        // Slot 0 of each minute row lies outside the chances, which are numbered from 1; the -7
        // marker shows the set-up never writes there.
        g().ChancenMinuten[1][0] = g().ChancenMinuten[2][0] = -7;  // scratch place stays
        rng().clearScript();
        // A seed rather than a script, since the number of draws depends on the clamped counts.
        rng().seed(7);
        setUpMatch(g(), vars);
        for (int t = 1; t <= 2; ++t) {
            EXPECT_GE(g().ChancenAnzahl[t], 0);
            EXPECT_LE(g().ChancenAnzahl[t], kMaxChances);
            EXPECT_EQ(g().ChancenMinuten[t][0], -7);
            for (int n = 1; n <= g().ChancenAnzahl[t]; ++n) {
                EXPECT_GE(g().ChancenMinuten[t][n], 0);
                // Minutes may equal Spielende, so the bound is inclusive.
                EXPECT_LE(g().ChancenMinuten[t][n], g().Spielende);
            }
        }
    }
}

TEST_F(MatchSetUp, ClearsScoreAndGoalLines) {
    g().ToreTeam1 = 3;
    g().ToreTeam2 = 2;
    g().TorZeilenAnzahl = 5;
    g().TorZeilen[0] = "x";
    g().TorZeilen[20] = "y";
    g().ChanceNum = 2;
    setUpMatch(g(), vars);
    EXPECT_EQ(g().ToreTeam1, 0);
    EXPECT_EQ(g().ToreTeam2, 0);
    EXPECT_EQ(g().TorZeilenAnzahl, 0);
    EXPECT_TRUE(g().TorZeilen[0].empty());
    EXPECT_TRUE(g().TorZeilen[20].empty());
    // The set-up also sets the screen's wait factor to 500 and Bogenmass to the radians in one
    // degree.
    EXPECT_EQ(vars.Wartefaktor, 500);
    EXPECT_NEAR(g().Bogenmass, 3.14159265358979 / 180, 1e-15);
}

TEST_F(MatchSetUp, PauseAndClockBySpeedSetting) {
    struct Case {
        int delay;
        int pause, interval;
    } cases[] = {{1, 1000, 100}, {2, 2000, 1000}, {3, 3000, 2000}};
    for (const Case& c : cases) {
        MatchScreenVars v;
        g().SpielZeitDelay = static_cast<Int16>(c.delay);
        setPauseAndClock(g(), v);
        EXPECT_EQ(v.ChancePause, c.pause);
        EXPECT_EQ(v.MinutenIntervall, c.interval);
    }
    // Outside 1..3 the last match's values stay; before any match the clock
    // must still run.
    MatchScreenVars fresh;
    g().SpielZeitDelay = 0;
    setPauseAndClock(g(), fresh);
    // A fresh MatchScreenVars already holds the speed-1 values, so a delay of 0 still leaves a
    // running clock.
    EXPECT_EQ(fresh.MinutenIntervall, 100);
    EXPECT_EQ(fresh.ChancePause, 1000);
    MatchScreenVars used;
    g().SpielZeitDelay = 2;
    setPauseAndClock(g(), used);
    g().SpielZeitDelay = 7;
    setPauseAndClock(g(), used);
    EXPECT_EQ(used.MinutenIntervall, 1000);
    EXPECT_EQ(used.ChancePause, 2000);
}

TEST_F(MatchSetUp, LevelIsKeptWithinTheSlidersRange) {
    // Levels below 1 become 1 and levels above 4 become 4; 3 stays.
    const std::pair<int, int> cases[] = {{0, 1}, {-2, 1}, {3, 3}, {9, 4}};
    for (auto [given, used] : cases) {
        g().Level = static_cast<Int16>(given);
        setUpMatch(g(), vars);
        EXPECT_EQ(g().Level, used) << given;
    }
}

TEST(MatchSliders, KnobPositionsAndValues) {
    struct Case {
        double left;
        int speed, level;
        bool draggable;
    } cases[] = {
        {50, 1, 1, false},  {50.5, 1, 1, true}, {68.9, 1, 1, true},  {69, 2, 1, true},
        {449, 13, 1, true}, {450, 13, 2, true}, {1349, 39, 3, true}, {1350, 39, 4, true},
        {1725, 50, 4, true}, {1749.9, 50, 4, true}, {1750, 50, 4, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.left);
        EXPECT_EQ(speedFromKnob(c.left), c.speed);
        EXPECT_EQ(levelFromKnob(c.left), c.level);
        EXPECT_EQ(knobDragAllowed(c.left), c.draggable);
    }
    // Placing a knob for a value reads the same value back.
    for (int level = 1; level <= 4; ++level) EXPECT_EQ(levelFromKnob(levelKnobLeft(level)), level);
    for (int speed = 1; speed <= 50; ++speed) EXPECT_EQ(speedFromKnob(speedKnobLeft(speed)), speed);
    EXPECT_FALSE(knobDragAllowed(speedKnobLeft(50)));  // only reachable from the set-up
}

TEST(MatchTexts, GoalLinesTitlesAndNumbers) {
    EXPECT_EQ(goalLine(23, 1, 0, "Anton Hübner"), " 23. Minute   1 : 0   durch Anton Hübner");
    EXPECT_EQ(deciderGoalLine(2, 1, "Bela Rost"), " 2 : 1   durch Bela Rost");
    // Non-negative values get one leading blank, so 0 becomes " 0" while -4 stays "-4".
    EXPECT_EQ(blankLed(-4), "-4");
    EXPECT_EQ(blankLed(0), " 0");
    auto s = std::make_unique<GameState>();
    s->AktuellesSpiel[1].Name = "A";
    s->AktuellesSpiel[2].Name = "B";
    s->ToreTeam1 = 2;
    s->ToreTeam2 = 1;
    // The match title leaves the minute out; the screen puts it before the leading dot.
    EXPECT_EQ(matchTitle(*s), ". Spielminute   A - B = 2 : 1");
    EXPECT_EQ(resultTitle(*s), "A - B = 2 : 1");
    EXPECT_EQ(roundHalfEven(20.5), 20);
    EXPECT_EQ(roundHalfEven(61.5), 62);
    EXPECT_EQ(roundHalfEven(-0.5), 0);
    // Fifteen twips to the pixel: 4200 / 15 = 280.
    EXPECT_EQ(twipsToPixels(4200), 280);
    EXPECT_EQ(twipsToPixels(1657.5), 110);  // 110.5 halves to the even pixel
}

// Halves go to the even number on both sides of the inline range (whole
// numbers below 2^52 above zero) and the sign of a zero result stays as it
// always was: only an input of -0 gives -0.
TEST(MatchTexts, RoundHalfEvenEverywhere) {
    const struct {
        double x, rounded;
    } cases[] = {
        {0.5, 0}, {1.5, 2}, {2.5, 2}, {7.0, 7}, {1e-300, 0},
        {0.49999999999999994, 0}, {2.4999999999999996, 2}, {2.5000000000000004, 3},
        {4503599627370495.5, 4503599627370496.0}, {4503599627370497.0, 4503599627370497.0},
        {1e300, 1e300}, {0.0, 0}, {-0.3, 0}, {-0.5, 0}, {-1.5, -2}, {-2.5, -2}, {-2.6, -3},
    };
    for (const auto& c : cases) {
        const double r = roundHalfEven(c.x);
        EXPECT_EQ(r, c.rounded) << c.x;
        // A result is negative only when the rounded value is, so -0.3 and -0.5 give +0 rather
        // than -0.
        EXPECT_EQ(std::signbit(r), c.rounded < 0) << c.x;
    }
    EXPECT_TRUE(std::signbit(roundHalfEven(-0.0)));
    EXPECT_TRUE(std::isnan(roundHalfEven(std::nan(""))));
}

TEST(MatchTaktik, NamesAndFirstChoice) {
    EXPECT_EQ(taktikName(1), "Sehr Defensiv");
    EXPECT_EQ(taktikName(3), "Ausgewogen");
    EXPECT_EQ(taktikName(5), "Sehr Offensiv");
    // Numbers outside 1 to 5 have no name.
    EXPECT_EQ(taktikName(6), "");
    auto s = std::make_unique<GameState>();
    // A fresh state has no tactic chosen, so Ausgewogen (3) is set; a chosen tactic is kept.
    ensureTaktikChosen(*s);
    EXPECT_EQ(s->GewaehlteTaktik, 3);
    s->GewaehlteTaktik = 5;
    ensureTaktikChosen(*s);
    EXPECT_EQ(s->GewaehlteTaktik, 5);
}

TEST(MatchErgebnis, RouteFollowsTheCompetitionPlayed) {
    struct Case {
        int wettbewerb;
        ErgebnisRoute route;
        bool marksPlayed, copiesScore;
    } cases[] = {
        {0, ErgebnisRoute::Close, false, false},
        {1, ErgebnisRoute::Ergebnisse, true, false},
        {2, ErgebnisRoute::PokalErgebnisse, true, true},
        {3, ErgebnisRoute::EPokalErgebnisse, true, true},
        {4, ErgebnisRoute::CPokalErgebnisse, true, true},
    };
    for (const Case& c : cases) {
        auto s = std::make_unique<GameState>();
        s->Wettbewerb = static_cast<Int16>(c.wettbewerb);
        s->LigaSpieltagAktiv = kTrue;  // a flag left set must not reroute a friendly
        s->ToreTeam1 = 3;
        s->ToreTeam2 = 1;
        EXPECT_EQ(ergebnisRoute(*s), c.route);
        EXPECT_EQ(s->PflichtspielGespielt == kTrue, c.marksPlayed);
        EXPECT_EQ(s->SpieldatenGeaendert == kTrue, c.marksPlayed);
        EXPECT_EQ(s->ErgebnisTore1 == 3 && s->ErgebnisTore2 == 1, c.copiesScore);
    }
}

}  // namespace
}  // namespace frb::test
