#include <gtest/gtest.h>

#include "CupFixture.h"
#include "cups/CupCommon.h"

namespace frb {
namespace {

using testing::makeCupState;
using testing::SeededRandom;
using testing::strikerOf;
using namespace cup;

TEST(CupTieCount, RoundsOfTheThreeCompetitions) {
    struct Case { Competition c; int round, ties; };
    for (auto k : {Case{Competition::Pokal, 1, 16}, Case{Competition::Pokal, 2, 8}, Case{Competition::Pokal, 5, 1},
                   Case{Competition::Pokal, 6, 0}, Case{Competition::Pokal, 0, 0}, Case{Competition::EPokal, 2, 16},
                   Case{Competition::EPokal, 3, 8}, Case{Competition::EPokal, 8, 2}, Case{Competition::EPokal, 9, 1},
                   Case{Competition::EPokal, 10, 0}, Case{Competition::CPokal, 6, 16}, Case{Competition::CPokal, 7, 8},
                   Case{Competition::CPokal, 12, 2}, Case{Competition::CPokal, 13, 1}, Case{Competition::CPokal, 14, 0}})
        EXPECT_EQ(tieCount(k.c, k.round), k.ties) << static_cast<int>(k.c) << " round " << k.round;
}

class ChanceCounts : public SeededRandom {};

TEST_F(ChanceCounts, FixedCountIgnoresRatingsMotivationAndHomeAdvantage) {
    auto g = makeCupState();
    g->ChanceNum = 3;
    Team home = g->Teams[1], away = g->Teams[2];
    for (int homeAd : {0, 1})
        for (auto [mh, ma] : {std::pair{90, 10}, std::pair{10, 90}}) {
            g->HomeAd = static_cast<Int16>(homeAd);
            home.Motivation = static_cast<Int16>(mh);
            away.Motivation = static_cast<Int16>(ma);
            home.Offensive = 9.5;
            const auto before = rng().drawCount();
            for (auto v : {ChanceVariant::AtLeastOne, ChanceVariant::FromZero}) {
                drawChanceCounts(*g, home, away, v);
                EXPECT_EQ(g->SimChancenHeim, 3);
                EXPECT_EQ(g->SimChancenGast, 3);
            }
            EXPECT_EQ(rng().drawCount(), before);
        }
}

TEST_F(ChanceCounts, RolledCountsWithBonusesAndMinimum) {
    struct Case {
        const char* what;
        int motHome, motAway, homeAd;
        ChanceVariant v;
        double rollHome, rollAway;  // times attack 5
        int home, away;
    };
    const Case cases[] = {
        {"lead of exactly 10 gives nothing", 60, 50, 0, ChanceVariant::AtLeastOne, 0.5, 0.5, 3, 3},
        {"home lead of 11", 61, 50, 0, ChanceVariant::AtLeastOne, 0.5, 0.5, 4, 3},
        {"away lead of 11", 50, 61, 0, ChanceVariant::AtLeastOne, 0.5, 0.5, 3, 4},
        {"home advantage", 50, 50, 1, ChanceVariant::AtLeastOne, 0.5, 0.5, 4, 3},
        {"national minimum of one", 50, 50, 0, ChanceVariant::AtLeastOne, 0.0, 0.0, 1, 1},
        {"European roll from zero", 50, 50, 0, ChanceVariant::FromZero, 0.0, 0.5, 0, 2},
        {"European bonuses still apply", 50, 61, 1, ChanceVariant::FromZero, 0.0, 0.0, 1, 1},
    };
    for (const Case& c : cases) {
        auto g = makeCupState();
        g->HomeAd = static_cast<Int16>(c.homeAd);
        Team home = g->Teams[1], away = g->Teams[2];
        home.Motivation = static_cast<Int16>(c.motHome);
        away.Motivation = static_cast<Int16>(c.motAway);
        rng().script({c.rollHome, c.rollAway});
        drawChanceCounts(*g, home, away, c.v);
        EXPECT_EQ(g->SimChancenHeim, c.home) << c.what;
        EXPECT_EQ(g->SimChancenGast, c.away) << c.what;
        EXPECT_EQ(rng().scriptedLeft(), 0u) << c.what;
    }
}

class Chances : public SeededRandom {};

TEST_F(Chances, ShooterRollPicksSlotsThreeTwoOne) {
    struct Case { int k, slot; };
    for (auto c : {Case{0, 3}, Case{1, 2}, Case{2, 2}, Case{3, 1}, Case{5, 1}}) {
        EXPECT_EQ(slotOfRoll(c.k), c.slot) << c.k;
        auto g = makeCupState();
        firstStrikers(*g, 4, g->AktuellesSpiel[1]);
        // Shooter roll, then attack 5 x 10 x 0.5 against defence 5 x 10 x 0.5: level, no goal.
        rng().script({(c.k + 0.5) / 6.0, 0.5, 0.5});
        EXPECT_EQ(playChances(*g, 1, g->Teams[4], g->Teams[9], g->AktuellesSpiel[1], &Spieler::Pokaltore), 0);
        for (int s = 1; s <= 3; ++s)
            EXPECT_EQ(g->Spielerliste[strikerOf(4, s)].Chancen, s == c.slot ? 1 : 0) << "k " << c.k << " slot " << s;
    }
}

TEST_F(Chances, GoalCountsInTotalAndCupCounterAndRateFollowsMisses) {
    auto g = makeCupState();
    firstStrikers(*g, 4, g->AktuellesSpiel[1]);
    Spieler& first = g->Spielerliste[strikerOf(4, 1)];
    // Goal (0.51 > 0.5), then a miss by a level roll, both by the first striker.
    rng().script({0.9, 0.51, 0.5, 0.9, 0.3, 0.3});
    EXPECT_EQ(playChances(*g, 2, g->Teams[4], g->Teams[9], g->AktuellesSpiel[1], cupGoalsOf(Competition::EPokal)),
              1);
    EXPECT_EQ(first.Chancen, 2);
    EXPECT_EQ(first.Gesamttore, 1);
    EXPECT_EQ(first.EPokaltore, 1);
    EXPECT_EQ(first.Pokaltore, 0);
    EXPECT_DOUBLE_EQ(first.Trefferquote, 0.5);
    EXPECT_DOUBLE_EQ(g->AngriffsWert, 15.0);
    EXPECT_DOUBLE_EQ(g->AbwehrWert, 15.0);
}

// The computed ties of every competition book into the same counters: at
// the 16-bit limit they stay there instead of wrapping round.
TEST_F(Chances, CountersAtTheirLimitStayThere) {
    auto g = makeCupState();
    firstStrikers(*g, 4, g->AktuellesSpiel[1]);
    Spieler& first = g->Spielerliste[strikerOf(4, 1)];
    first.Chancen = first.Gesamttore = first.Pokaltore = 32767;
    rng().script({0.9, 0.51, 0.5});  // the first striker scores
    EXPECT_EQ(playChances(*g, 1, g->Teams[4], g->Teams[9], g->AktuellesSpiel[1], &Spieler::Pokaltore), 1);
    EXPECT_EQ(first.Chancen, 32767);
    EXPECT_EQ(first.Gesamttore, 32767);
    EXPECT_EQ(first.Pokaltore, 32767);
    EXPECT_DOUBLE_EQ(first.Trefferquote, 1.0);
}

TEST_F(Chances, LevelComputedTieGetsOneGoalForNoStriker) {
    for (auto [o, home, away] : {std::tuple{0.2, 1, 0}, std::tuple{0.7, 0, 1}}) {
        auto g = makeCupState();
        g->ChanceNum = 1;
        Int16 h = -1, a = -1;
        // One level chance each side, then the deciding draw.
        rng().script({0.9, 0.4, 0.4, 0.9, 0.4, 0.4, o});
        computeTie(*g, 4, 9, ChanceVariant::AtLeastOne, &Spieler::Pokaltore, h, a);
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
        EXPECT_EQ(chances, 2);
    }
    Int16 h = 2, a = 1;
    const auto before = rng().drawCount();
    decideLevel(h, a);
    EXPECT_EQ(h * 10 + a, 21);
    EXPECT_EQ(rng().drawCount(), before);
}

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

TEST(SecondLeg, AggregateThenAwayGoals) {
    struct Case { int h, a, firstHome, firstAway; LegOutcome out; };
    for (auto c : {Case{2, 1, 1, 2, LegOutcome::HomeThrough}, Case{0, 1, 0, 0, LegOutcome::AwayThrough},
                   Case{2, 1, 1, 0, LegOutcome::AwayThrough}, Case{0, 1, 1, 2, LegOutcome::HomeThrough},
                   Case{1, 0, 1, 0, LegOutcome::Level}})
        EXPECT_EQ(settleSecondLeg(c.h, c.a, c.firstHome, c.firstAway), c.out)
            << c.h << ":" << c.a << " after " << c.firstHome << ":" << c.firstAway;
}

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
