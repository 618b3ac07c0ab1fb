#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "MatchFixture.h"

namespace frb::test {
namespace {

void scriptAll(const std::vector<double>& values) {
    for (double v : values) rng().script({v});
}

using MatchQuickSim = MatchFixture;

// One chance of side 1 in minute 23 with ratings 1.0 against 1.0: a goal
// needs the attack roll to round to 1 and the defence roll to 0.
TEST_F(MatchQuickSim, DuelRoundsHalvesToEven) {
    struct Case {
        double ra, rd;
        bool goal;
    } cases[] = {{0.6, 0.4, true}, {0.5, 0.0, false}, {0.51, 0.5, true},
                 {0.9, 0.6, false}, {0.4, 0.0, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ra);
        handOver(g(), 5, 9, 1, 1);
        g().AktuellesSpiel[1].Offensive = 1.0;
        g().AktuellesSpiel[2].Defensive = 1.0;
        g().ChanceNum = 1;
        emptySchedule(90);
        g().ChancenAnzahl[1] = 1;
        g().ChancenMinuten[1][1] = 23;
        rng().clearScript();
        scriptAll({c.ra, c.rd});
        Simulieren(g(), vars);
        EXPECT_EQ(g().ToreTeam1, c.goal ? 1 : 0);
        EXPECT_EQ(g().TorZeilenAnzahl, c.goal ? 1 : 0);
    }
}

// Counters by competition: the chance and the total always count, the
// competition tally only by Wettbewerb; stale being-played flags are set
// throughout and must change nothing.
TEST_F(MatchQuickSim, GoalBooksLineAndCountersByCompetition) {
    struct Case {
        int wettbewerb;
        int liga, pokal, epokal, cpokal;
    } cases[] = {{0, 0, 0, 0, 0}, {1, 1, 0, 0, 0}, {2, 0, 1, 0, 0}, {3, 0, 0, 1, 0}, {4, 0, 0, 0, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.wettbewerb);
        handOver(g(), 5, 9, 1, c.wettbewerb);
        g().LigaSpieltagAktiv = g().PokalRundeAktiv = g().EPokalRundeAktiv = g().CPokalRundeAktiv = kTrue;
        g().EPokalRunde = 3;  // first legs: never a decider
        g().CPokalRunde = 2;
        Spieler& anton = striker(1, 1);
        anton.Chancen = anton.Gesamttore = 4;
        anton.Ligatore = anton.Pokaltore = anton.EPokaltore = anton.CPokaltore = 0;
        g().ChanceNum = 1;
        emptySchedule(90);
        g().ChancenAnzahl[1] = 1;
        g().ChancenAnzahl[2] = 1;
        g().ChancenMinuten[1][1] = 23;
        g().ChancenMinuten[2][1] = 23;
        vars.StuermerTeam1 = vars.StuermerTeam2 = 0;
        rng().clearScript();
        scriptAll({0.9, 0.0, 0.0, 0.9});  // side 1 scores, side 2 misses
        Simulieren(g(), vars);
        EXPECT_EQ(g().ToreTeam1, 1);
        EXPECT_EQ(g().ToreTeam2, 0);
        ASSERT_EQ(g().TorZeilenAnzahl, 1);
        EXPECT_EQ(g().TorZeilen[1], " 23. Minute   1 : 0   durch Anton Hübner");
        EXPECT_EQ(striker(2, 1).Gesamttore, 0);
        EXPECT_EQ(anton.Chancen, 5);
        EXPECT_EQ(anton.Gesamttore, 5);  // friendlies included
        EXPECT_EQ(anton.Ligatore, c.liga);
        EXPECT_EQ(anton.Pokaltore, c.pokal);
        EXPECT_EQ(anton.EPokaltore, c.epokal);
        EXPECT_EQ(anton.CPokaltore, c.cpokal);
        EXPECT_DOUBLE_EQ(anton.Trefferquote, 1.0);
    }
}

// A striker's counters stop at the largest 16-bit value: wrapped round to
// -32768 they would make a save that no reader takes.
TEST_F(MatchQuickSim, CountersAtTheirLimitStayThere) {
    for (int wettbewerb = 1; wettbewerb <= 4; ++wettbewerb) {
        SCOPED_TRACE(wettbewerb);
        handOver(g(), 5, 9, 1, wettbewerb);
        Spieler& anton = striker(1, 1);
        anton.Chancen = anton.Gesamttore = 32767;
        anton.Ligatore = anton.Pokaltore = anton.EPokaltore = anton.CPokaltore = 32767;
        g().ChanceNum = 1;
        emptySchedule(90);
        g().ChancenAnzahl[1] = 1;
        g().ChancenMinuten[1][1] = 23;
        vars.StuermerTeam1 = 0;
        rng().clearScript();
        scriptAll({0.9, 0.0});  // a goal
        Simulieren(g(), vars);
        ASSERT_EQ(g().ToreTeam1, 1);
        EXPECT_EQ(anton.Chancen, 32767);
        EXPECT_EQ(anton.Gesamttore, 32767);
        for (Int16 tally : {anton.Ligatore, anton.Pokaltore, anton.EPokaltore, anton.CPokaltore})
            EXPECT_EQ(tally, 32767);
        EXPECT_DOUBLE_EQ(anton.Trefferquote, 1.0);
    }
}

TEST_F(MatchQuickSim, MissLowersTheHitRate) {
    Spieler& anton = striker(1, 1);
    anton.Chancen = 3;
    anton.Gesamttore = 3;
    g().ChanceNum = 1;
    emptySchedule(90);
    g().ChancenAnzahl[1] = 1;
    g().ChancenMinuten[1][1] = 40;
    rng().script({0.0, 0.9});
    Simulieren(g(), vars);
    EXPECT_EQ(g().ToreTeam1, 0);
    EXPECT_EQ(anton.Chancen, 4);
    EXPECT_DOUBLE_EQ(anton.Trefferquote, 0.75);
}

// Every chance of the minute is played, side 1's in schedule order before
// side 2's; minute 0 and minutes past the end are never played.
TEST_F(MatchQuickSim, ChancesOfOneMinuteAllPlayedAndMinuteZeroNever) {
    g().ChanceNum = 0;
    emptySchedule(90);
    g().ChancenAnzahl[1] = 3;
    g().ChancenMinuten[1][1] = 30;
    g().ChancenMinuten[1][2] = 30;
    g().ChancenMinuten[1][3] = 0;
    g().ChancenAnzahl[2] = 2;
    g().ChancenMinuten[2][1] = 30;
    g().ChancenMinuten[2][2] = 91;
    // side 1 twice (slot draw, attack, defence), then side 2 once
    scriptAll({0.9, 0.9, 0.0,  0.2, 0.9, 0.0,  0.9, 0.9, 0.0});
    Simulieren(g(), vars);
    EXPECT_EQ(rng().scriptedLeft(), 0u);
    EXPECT_EQ(g().ToreTeam1, 2);
    EXPECT_EQ(g().ToreTeam2, 1);
    EXPECT_EQ(g().TorZeilen[1], " 30. Minute   1 : 0   durch Anton Hübner");
    EXPECT_EQ(g().TorZeilen[2], " 30. Minute   2 : 0   durch Carl Wendt");
    EXPECT_EQ(g().TorZeilen[3], " 30. Minute   2 : 1   durch Bela Rost");
    EXPECT_EQ(striker(1, 3).Chancen, 0);  // the minute-0 chance counts for nobody
}

// The clock runs from minute 1 to Spielende, and always through minute 1:
// a chance is played exactly when its minute lies in that span.
TEST_F(MatchQuickSim, ClockPlaysMinuteOneToTheEnd) {
    const struct {
        int spielende, minute;
        bool played;
    } cases[] = {
        {90, 90, true}, {90, 91, false}, {94, 1, true}, {94, 0, false}, {94, -3, false},
        {0, 1, true},   {0, 2, false},   {-5, 1, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "Spielende " << c.spielende << ", minute " << c.minute);
        g().ChanceNum = 1;
        emptySchedule(c.spielende);
        g().ChancenAnzahl[2] = 1;
        g().ChancenMinuten[2][1] = static_cast<Int16>(c.minute);
        rng().clearScript();
        scriptAll({0.9, 0.0});  // a goal if played
        Simulieren(g(), vars);
        EXPECT_EQ(g().ToreTeam2, c.played ? 1 : 0);
        EXPECT_EQ(rng().scriptedLeft(), c.played ? 0u : 2u);
        EXPECT_EQ(g().Spielminute, std::max(1, c.spielende));
    }
}

// Drawn mode: a draw of 0 gives the third striker, 1..2 the second, 3..5 the first.
TEST_F(MatchQuickSim, DrawnStrikerOddsThreeTwoOne) {
    const std::pair<double, int> cases[] = {{0.0, 3}, {0.16, 3}, {0.17, 2}, {0.49, 2}, {0.5, 1}, {0.99, 1}};
    for (auto [r, slot] : cases) {
        g().ChanceNum = 0;
        int s = 0;
        rng().script({r});
        EXPECT_EQ(nextStrikerSlot(g(), s), slot) << r;
    }
}

// The fixed rotation goes on from where the last quick simulation left it.
TEST_F(MatchQuickSim, FixedRotationContinuesAcrossMatches) {
    g().ChanceNum = 2;
    std::vector<int> firstMatch, secondMatch;
    for (auto* slots : {&firstMatch, &secondMatch}) {
        rng().clearScript();
        rng().seed(99);
        setUpMatch(g(), vars);
        for (int k = 1; k <= 3; ++k) striker(1, k).Chancen = 0;
        Simulieren(g(), vars);
        for (int k = 1; k <= 3; ++k)
            for (int c = 0; c < striker(1, k).Chancen; ++c) slots->push_back(k);
    }
    EXPECT_EQ(firstMatch, (std::vector<int>{1, 2}));
    EXPECT_EQ(secondMatch, (std::vector<int>{1, 3}));  // slots 3 then 1
    EXPECT_EQ(vars.StuermerTeam1, 1);
    EXPECT_EQ(vars.StuermerTeam2, 1);
}

// More than 20 goals: every goal counts, lines stop at the table's end.
TEST_F(MatchQuickSim, GoalsBeyondTheLineTableAreStillBooked) {
    g().ChanceNum = 1;
    g().Wettbewerb = 1;
    emptySchedule(90);
    g().AktuellesSpiel[1].Offensive = g().AktuellesSpiel[2].Offensive = 8;
    g().ChancenAnzahl[1] = 20;
    for (int n = 1; n <= 20; ++n) g().ChancenMinuten[1][n] = static_cast<Int16>(n);
    g().ChancenAnzahl[2] = 2;
    g().ChancenMinuten[2][1] = 30;
    g().ChancenMinuten[2][2] = 31;
    for (int n = 0; n < 22; ++n) scriptAll({0.9, 0.0});
    Simulieren(g(), vars);
    EXPECT_EQ(g().ToreTeam1, 20);
    EXPECT_EQ(g().ToreTeam2, 2);
    EXPECT_EQ(g().TorZeilenAnzahl, 20);
    EXPECT_EQ(g().TorZeilen[20], " 20. Minute   20 : 0   durch Carl Wendt");
    EXPECT_TRUE(g().TorZeilen[0].empty());
    // The 21st and 22nd goals have no line but count for their scorers.
    EXPECT_EQ(striker(2, 1).Ligatore, 1);
    EXPECT_EQ(striker(2, 2).Ligatore, 1);
    EXPECT_EQ(striker(2, 2).Gesamttore, 1);
}

// Whole seeded matches, set-up included, pinned to the last figure: any
// change in the order or number of draws, in which chances are played or in
// the form of a goal line shows here. Drawn counts with two chances in one
// minute and one in minute 0, fixed counts with a level score, and two
// level cup ties that end with a decider goal.
TEST_F(MatchQuickSim, SeededMatchesArePinned) {
    struct Case {
        unsigned seed;
        int chanceNum, wettbewerb;
        int t1, t2, lastMinute;
        unsigned draws;
        std::vector<int> chances, goals;  // strikers of side 1 then side 2, slot order
        std::vector<std::string> lines;
        double nextDraw;  // the generator's state after the match
    } cases[] = {
        {17, 0, 1, 3, 2, 94, 31, {2, 2, 0, 0, 1, 2}, {2, 1, 0, 0, 1, 1},
         {" 50. Minute   0 : 1   durch Emil Sauer", " 62. Minute   1 : 1   durch Carl Wendt",
          " 81. Minute   2 : 1   durch Anton Hübner", " 82. Minute   2 : 2   durch Dario Falk",
          " 90. Minute   3 : 2   durch Anton Hübner"},
         0.26096894225614908},
        {36, 0, 1, 1, 2, 92, 36, {1, 1, 2, 3, 1, 0}, {1, 0, 0, 2, 0, 0},
         {" 61. Minute   0 : 1   durch Bela Rost", " 64. Minute   1 : 1   durch Anton Hübner",
          " 85. Minute   1 : 2   durch Bela Rost"},
         0.49095869752652055},
        {4, 4, 1, 3, 3, 91, 17, {2, 1, 1, 2, 1, 1}, {1, 1, 1, 1, 1, 1},
         {" 20. Minute   1 : 0   durch Anton Hübner", " 21. Minute   1 : 1   durch Bela Rost",
          " 40. Minute   2 : 1   durch Carl Wendt", " 42. Minute   2 : 2   durch Dario Falk",
          " 61. Minute   3 : 2   durch Fritz Lorenz", " 62. Minute   3 : 3   durch Emil Sauer"},
         0.15915844240342747},
        {4, 4, 2, 3, 4, 91, 18, {2, 1, 1, 2, 2, 1}, {1, 1, 1, 1, 2, 1},
         {" 20. Minute   1 : 0   durch Anton Hübner", " 21. Minute   1 : 1   durch Bela Rost",
          " 40. Minute   2 : 1   durch Carl Wendt", " 42. Minute   2 : 2   durch Dario Falk",
          " 61. Minute   3 : 2   durch Fritz Lorenz", " 62. Minute   3 : 3   durch Emil Sauer",
          " 3 : 4   durch Dario Falk"},
         0.58984553602612722},
        {18, 0, 2, 3, 2, 91, 37, {1, 3, 2, 0, 1, 2}, {1, 1, 1, 0, 1, 1},
         {" 51. Minute   0 : 1   durch Emil Sauer", " 86. Minute   0 : 2   durch Dario Falk",
          " 87. Minute   1 : 2   durch Fritz Lorenz", " 90. Minute   2 : 2   durch Carl Wendt",
          " 3 : 2   durch Anton Hübner"},
         0.80131112258576553},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "seed " << c.seed << ", ChanceNum " << c.chanceNum
                                        << ", Wettbewerb " << c.wettbewerb);
        handOver(g(), 5, 9, 1, c.wettbewerb);
        g().ChanceNum = static_cast<Int16>(c.chanceNum);
        vars.StuermerTeam1 = vars.StuermerTeam2 = 0;
        for (int side = 1; side <= 2; ++side)
            for (int slot = 1; slot <= 3; ++slot) {
                Spieler& p = striker(side, slot);
                p.Chancen = p.Gesamttore = p.Ligatore = p.Pokaltore = 0;
                p.Trefferquote = 0;
            }
        rng().seed(c.seed);
        std::uint64_t before = rng().drawCount();
        setUpMatch(g(), vars);
        Simulieren(g(), vars);
        EXPECT_EQ(rng().drawCount() - before, c.draws);
        EXPECT_EQ(g().ToreTeam1, c.t1);
        EXPECT_EQ(g().ToreTeam2, c.t2);
        EXPECT_EQ(g().Spielminute, c.lastMinute);
        std::vector<int> chances, goals;
        for (int side = 1; side <= 2; ++side)
            for (int slot = 1; slot <= 3; ++slot) {
                const Spieler& p = striker(side, slot);
                chances.push_back(p.Chancen);
                goals.push_back(p.Gesamttore);
                EXPECT_EQ(c.wettbewerb == 1 ? p.Ligatore : p.Pokaltore, p.Gesamttore);
                EXPECT_DOUBLE_EQ(p.Trefferquote, p.Chancen ? double(p.Gesamttore) / p.Chancen : 0.0);
            }
        EXPECT_EQ(chances, c.chances);
        EXPECT_EQ(goals, c.goals);
        std::vector<std::string> lines(g().TorZeilen + 1, g().TorZeilen + 1 + g().TorZeilenAnzahl);
        EXPECT_EQ(lines, c.lines);
        EXPECT_EQ(Rnd(), c.nextDraw);
    }
}

// Which competitions keep a tie open at the final whistle.
TEST(MatchTies, OpenTieRules) {
    struct Case {
        const char* what;
        int wettbewerb, eRunde, cRunde;
        int firstHome, firstAway;  // first leg of the user's tie, home : away
        int t1, t2;
        TieRule rule;
    } cases[] = {
        {"cup level", 2, 0, 0, 0, 0, 1, 1, TieRule::Pokal},
        {"cup decided", 2, 0, 0, 0, 0, 2, 1, TieRule::None},
        {"league level", 1, 9, 13, 0, 0, 1, 1, TieRule::None},
        {"friendly level", 0, 9, 13, 0, 0, 1, 1, TieRule::None},
        {"EC final level", 3, 9, 0, 0, 0, 0, 0, TieRule::EPokalFinale},
        {"EC leg 4 repeats 2:1", 3, 4, 0, 2, 1, 2, 1, TieRule::EPokalRueckspiel},
        {"EC leg 4 3:2 away goals", 3, 4, 0, 2, 1, 3, 2, TieRule::None},
        {"EC leg 4 1:2", 3, 4, 0, 2, 1, 1, 2, TieRule::None},
        {"EC leg 2 after 1:1, 1:1", 3, 2, 0, 1, 1, 1, 1, TieRule::EPokalRueckspiel},
        {"EC leg 2 after 1:1, 0:0", 3, 2, 0, 1, 1, 0, 0, TieRule::None},
        {"EC first leg level", 3, 3, 0, 0, 0, 1, 1, TieRule::None},
        {"EC very first leg", 3, 1, 0, 0, 0, 0, 0, TieRule::None},
        {"CL group matchday", 4, 0, 4, 0, 0, 2, 2, TieRule::None},
        {"CL final level", 4, 0, 13, 0, 0, 3, 3, TieRule::CPokalFinale},
        {"CL leg 10 repeats", 4, 0, 10, 0, 2, 0, 2, TieRule::CPokalRueckspiel},
        {"CL leg 9 first leg", 4, 0, 9, 0, 0, 0, 0, TieRule::None},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto s = std::make_unique<GameState>();
        s->Wettbewerb = static_cast<Int16>(c.wettbewerb);
        s->PokalRundeAktiv = kTrue;  // stale flags: the competition comes from Wettbewerb
        s->EPokalRunde = static_cast<Int16>(c.eRunde);
        s->CPokalRunde = static_cast<Int16>(c.cRunde);
        if (c.eRunde >= 2) {
            s->EPokalHeimtore[c.eRunde - 1][1] = static_cast<Int16>(c.firstHome);
            s->EPokalGasttore[c.eRunde - 1][1] = static_cast<Int16>(c.firstAway);
        }
        if (c.cRunde >= 2) {
            s->CPokalHeimtore[c.cRunde - 1][1] = static_cast<Int16>(c.firstHome);
            s->CPokalGasttore[c.cRunde - 1][1] = static_cast<Int16>(c.firstAway);
        }
        s->ToreTeam1 = static_cast<Int16>(c.t1);
        s->ToreTeam2 = static_cast<Int16>(c.t2);
        EXPECT_EQ(openTieRule(*s), c.rule);
    }
}

// A level cup tie gets one decider goal for a side drawn at random, with
// no minute in its line and the competition's tally for the scorer.
TEST_F(MatchQuickSim, DeciderGoal) {
    struct Case {
        int wettbewerb;
        double sideDraw;
        int t1, t2;
        const char* line;
    } cases[] = {
        {2, 0.0, 0, 1, " 0 : 1   durch Bela Rost"},
        {2, 0.5, 1, 0, " 1 : 0   durch Anton Hübner"},
        {3, 0.7, 1, 0, " 1 : 0   durch Anton Hübner"},
        {4, 0.2, 0, 1, " 0 : 1   durch Bela Rost"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        handOver(g(), 5, 9, 1, c.wettbewerb);
        g().EPokalRunde = 9;
        g().CPokalRunde = 13;
        for (int side = 1; side <= 2; ++side) {
            Spieler& p = striker(side, 1);
            p.Chancen = p.Gesamttore = p.Pokaltore = p.EPokaltore = p.CPokaltore = 0;
        }
        g().ChanceNum = 3;
        emptySchedule(90);
        vars.StuermerTeam1 = vars.StuermerTeam2 = 0;
        rng().clearScript();
        rng().script({c.sideDraw});
        Simulieren(g(), vars);
        EXPECT_EQ(g().ToreTeam1, c.t1);
        EXPECT_EQ(g().ToreTeam2, c.t2);
        ASSERT_EQ(g().TorZeilenAnzahl, 1);
        EXPECT_EQ(g().TorZeilen[1], c.line);
        Spieler& scorer = striker(c.t1 ? 1 : 2, 1);
        EXPECT_EQ(scorer.Chancen, 1);
        EXPECT_EQ(scorer.Gesamttore, 1);
        EXPECT_EQ(scorer.Pokaltore, c.wettbewerb == 2 ? 1 : 0);
        EXPECT_EQ(scorer.EPokaltore, c.wettbewerb == 3 ? 1 : 0);
        EXPECT_EQ(scorer.CPokaltore, c.wettbewerb == 4 ? 1 : 0);
        EXPECT_DOUBLE_EQ(scorer.Trefferquote, 1.0);
    }
}

// A friendly with a cup flag left over stays level.
TEST_F(MatchQuickSim, FriendlyNeverGetsADecider) {
    handOver(g(), 5, 9, 1, 0);
    g().PokalRundeAktiv = kTrue;
    g().ChanceNum = 3;
    emptySchedule(90);
    Simulieren(g(), vars);
    EXPECT_EQ(g().ToreTeam1 + g().ToreTeam2, 0);
    EXPECT_EQ(g().TorZeilenAnzahl, 0);
}

}  // namespace
}  // namespace frb::test
