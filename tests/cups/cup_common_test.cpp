/*
 * Checks the shared cup helpers one at a time: tie counts per round, each competition's goal
 * counter, a computed tie with its deciding goal, the knockout motivation rule, the second-leg
 * settlement, handing a tie to the match, and the rows the screens show. Most tests loop over a
 * table of cases and print the failing case with its inputs. Only the computed-tie test derives
 * from SeededRandom, so its scripted numbers are consumed in the order listed.
 */
#include <gtest/gtest.h>

#include "CupFixture.h"
#include "cups/CupCommon.h"

namespace frb {
namespace {

using testing::makeCupState;
using testing::SeededRandom;
using testing::strikerOf;
using namespace cup;

// Per these cases, each competition halves its ties from 16 down to 1 over consecutive rounds: the
// Pokal from round 1, the EPokal from round 2 and the CPokal from round 6. Round 0 and any round
// past the final give 0 ties.
TEST(CupTieCount, RoundsOfTheThreeCompetitions) {
    struct Case { Competition c; int round, ties; };
    for (auto k : {Case{Competition::Pokal, 1, 16}, Case{Competition::Pokal, 2, 8}, Case{Competition::Pokal, 5, 1},
                   Case{Competition::Pokal, 6, 0}, Case{Competition::Pokal, 0, 0}, Case{Competition::EPokal, 2, 16},
                   Case{Competition::EPokal, 3, 8}, Case{Competition::EPokal, 8, 2}, Case{Competition::EPokal, 9, 1},
                   Case{Competition::EPokal, 10, 0}, Case{Competition::CPokal, 6, 16}, Case{Competition::CPokal, 7, 8},
                   Case{Competition::CPokal, 12, 2}, Case{Competition::CPokal, 13, 1}, Case{Competition::CPokal, 14, 0}})
        EXPECT_EQ(tieCount(k.c, k.round), k.ties) << static_cast<int>(k.c) << " round " << k.round;
}

// Compares member pointers, so each competition must name its own Spieler field; two competitions
// sharing one counter would fail here.
TEST(CupGoals, EachCompetitionCountsInItsOwnCounter) {
    struct Case { Competition c; chance::GoalCounter counter; };
    for (auto k : {Case{Competition::Pokal, &Spieler::Pokaltore}, Case{Competition::EPokal, &Spieler::EPokaltore},
                   Case{Competition::CPokal, &Spieler::CPokaltore}})
        EXPECT_TRUE(cupGoalsOf(k.c) == k.counter) << static_cast<int>(k.c);
}

class ComputedTie : public SeededRandom {};

// o = 0.2 hands the deciding goal to the home side and o = 0.7 to the away side. computeTie leaves
// 0:0 and decideLevel adds the single goal. No striker's counters change, while one chance is
// recorded per club.
TEST_F(ComputedTie, LevelScoreGetsOneGoalForNoStriker) {
    for (auto [o, home, away] : {std::tuple{0.2, 1, 0}, std::tuple{0.7, 0, 1}}) {
        auto g = makeCupState();
        g->ChanceNum = 1;
        Int16 h = -1, a = -1;
        // One level chance each side, then the deciding draw.
        rng().script({0.9, 0.4, 0.4, 0.9, 0.4, 0.4, o});
        chance::computeTie(*g, 4, 9, chance::Variant::AtLeastOne, &Spieler::Pokaltore, h, a);
        EXPECT_EQ(h, 0);
        EXPECT_EQ(a, 0);
        decideLevel(h, a);
        EXPECT_EQ(h, home);
        EXPECT_EQ(a, away);
        int goals = 0, chances = 0;
        for (int club : {4, 9})
            for (int s = 1; s <= 3; ++s) {
                goals += g->Spielerliste[strikerOf(club, s)].Gesamttore + g->Spielerliste[strikerOf(club, s)].Pokaltore;
                chances += g->Spielerliste[strikerOf(club, s)].Chancen;
            }
        EXPECT_EQ(goals, 0);
        // Two chances over the six strikers: one per side, matching the one level chance each side
        // was scripted.
        EXPECT_EQ(chances, 2);
    }
    // A score that is already decided must pass through decideLevel unchanged and draw no number.
    Int16 h = 2, a = 1;
    const auto before = rng().drawCount();
    decideLevel(h, a);
    // Packs both scores into one number, so 21 means the 2:1 stayed as it was.
    EXPECT_EQ(h * 10 + a, 21);
    EXPECT_EQ(rng().drawCount(), before);
}

// The cases fit a move of ten plus the goal margin, five more when the winner's Offensive is
// higher, clamped to 0..100. For example, 5:0 by the stronger home side moves 10 + 5 + 5 = 20,
// taking 95 to 100 and 50 to 30. A level 1:1 still moves 10, to the side homeWon names.
TEST(KnockoutMotivation, WinnerAndLoserMoveByTheRule) {
    struct Case {
        const char* what;
        double offHome, offAway;
        int motHome, motAway;
        bool homeWon;
        int hg, ag, expHome, expAway;
    };
    const Case cases[] = {
        {"equal attack, home wins", 5, 5, 50, 50, true, 1, 0, 61, 39},
        {"equal attack, away wins", 5, 5, 50, 50, false, 0, 2, 38, 62},
        {"stronger winner from 95 by 5:0 ends at 100", 6, 5, 95, 50, true, 5, 0, 100, 30},
        {"weaker loser from 12 by 0:5 ends at 0", 5, 6, 12, 50, false, 0, 5, 0, 70},
        {"weaker winner gets no extra 5", 5, 6, 50, 50, true, 1, 0, 61, 39},
        {"winner on more goals after a level leg", 5, 5, 50, 50, false, 1, 1, 40, 60},
    };
    for (const Case& c : cases) {
        Team home, away;
        home.Offensive = c.offHome, away.Offensive = c.offAway;
        home.Motivation = static_cast<Int16>(c.motHome), away.Motivation = static_cast<Int16>(c.motAway);
        knockoutMotivation(home, away, c.homeWon, c.hg, c.ag);
        EXPECT_EQ(home.Motivation, c.expHome) << c.what;
        EXPECT_EQ(away.Motivation, c.expAway) << c.what;
    }
}

// The first leg's home club is this leg's away club. The home total is h + firstAway and the away
// total a + firstHome. Case 3 traced: 2 + 0 = 2 against 1 + 1 = 2. Away goals are then 0 for the
// home club and 1 for the away club, so AwayThrough. Level is returned only when both totals and
// away goals tie, as in 1:0 after 1:0.
TEST(SecondLeg, AggregateThenAwayGoals) {
    struct Case { int h, a, firstHome, firstAway; LegOutcome out; };
    for (auto c : {Case{2, 1, 1, 2, LegOutcome::HomeThrough}, Case{0, 1, 0, 0, LegOutcome::AwayThrough},
                   Case{2, 1, 1, 0, LegOutcome::AwayThrough}, Case{0, 1, 1, 2, LegOutcome::HomeThrough},
                   Case{1, 0, 1, 0, LegOutcome::Level}})
        EXPECT_EQ(settleSecondLeg(c.h, c.a, c.firstHome, c.firstAway), c.out)
            << c.h << ":" << c.a << " after " << c.firstHome << ":" << c.firstAway;
}

// User club 5 playing away gives EigeneSeite 2. The third argument lands in Wettbewerb. Slot 1 of
// AktuellesSpiel takes the home club's data and slot 2 the away club's strikers.
TEST(HandOverTie, WritesClubNumbersAndTheUsersSide) {
    auto g = makeCupState(5);
    handOverTie(*g, 20, 5, 2);
    EXPECT_EQ(g->HeimNr, 20);
    EXPECT_EQ(g->GastNr, 5);
    EXPECT_EQ(g->EigeneSeite, 2);
    EXPECT_EQ(g->Wettbewerb, 2);
    EXPECT_EQ(g->AktuellesSpiel[1].Name, "Klub 20");
    EXPECT_EQ(g->AktuellesSpiel[2].Stuermer[3], strikerOf(5, 3));
    handOverTie(*g, 5, 20, 3);
    EXPECT_EQ(g->EigeneSeite, 1);
    EXPECT_EQ(g->Wettbewerb, 3);
}

// Sixteen ties split into halves 1..8 and 9..16. Four ties show whole on either flag, and 0 ties
// gives the empty range 1..0. strengthLine drops a leading zero (0.3 prints as ".3") and prints a
// whole number without decimals.
TEST(CupRows, ShownTiesAndStrengthLine) {
    EXPECT_EQ(shownTies(16, true), (std::pair{1, 8}));
    EXPECT_EQ(shownTies(16, false), (std::pair{9, 16}));
    EXPECT_EQ(shownTies(4, false), (std::pair{1, 4}));
    EXPECT_EQ(shownTies(0, true), (std::pair{1, 0}));
    Team t;
    t.Offensive = 6.5, t.Defensive = 5;
    EXPECT_EQ(strengthLine(t), "Off: 6.5  Def: 5");
    t.Offensive = 0.3;
    EXPECT_EQ(strengthLine(t), "Off: .3  Def: 5");
}

}  // namespace
}  // namespace frb
