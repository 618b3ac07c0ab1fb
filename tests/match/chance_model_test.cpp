// The chance model of the matches computed without display.
#include <gtest/gtest.h>

#include "cups/CupFixture.h"
#include "match/ChanceModel.h"

namespace frb {
namespace {

using testing::makeCupState;
using testing::SeededRandom;
using testing::strikerOf;
using namespace chance;

// Seeds the generator through SeededRandom, so scripted rolls and drawCount can be checked.
class ChanceCounts : public SeededRandom {};

TEST_F(ChanceCounts, FixedCountIgnoresRatingsMotivationAndHomeAdvantage) {
    auto g = makeCupState();
    // A fixed count of 3 replaces the roll. Neither motivation, home advantage nor the 9.5 attack
    // may change it.
    g->ChanceNum = 3;
    Team home = g->Teams[1], away = g->Teams[2];
    for (int homeAd : {0, 1})
        for (auto [mh, ma] : {std::pair{90, 10}, std::pair{10, 90}}) {
            g->HomeAd = static_cast<Int16>(homeAd);
            home.Motivation = static_cast<Int16>(mh);
            away.Motivation = static_cast<Int16>(ma);
            home.Offensive = 9.5;
            const auto before = rng().drawCount();
            for (auto v : {Variant::AtLeastOne, Variant::FromZero}) {
                drawChanceCounts(*g, home, away, v);
                EXPECT_EQ(g->SimChancenHeim, 3);
                EXPECT_EQ(g->SimChancenGast, 3);
            }
            // A fixed count must take no random draw at all, in either variant.
            EXPECT_EQ(rng().drawCount(), before);
        }
}

TEST_F(ChanceCounts, RolledCountsWithBonusesAndMinimum) {
    struct Case {
        const char* what;
        int motHome, motAway, homeAd;
        Variant v;
        double rollHome, rollAway;  // times attack 5
        int home, away;
    };
    // Traced: roll 0.5 times attack 5 gives 2.5. AtLeastOne yields 3 and FromZero yields 2, so the
    // national variant sits one above the European one. A motivation lead above 10, or home
    // advantage, adds one to that side.
    const Case cases[] = {
        {"lead of exactly 10 gives nothing", 60, 50, 0, Variant::AtLeastOne, 0.5, 0.5, 3, 3},
        {"home lead of 11", 61, 50, 0, Variant::AtLeastOne, 0.5, 0.5, 4, 3},
        {"away lead of 11", 50, 61, 0, Variant::AtLeastOne, 0.5, 0.5, 3, 4},
        {"home advantage", 50, 50, 1, Variant::AtLeastOne, 0.5, 0.5, 4, 3},
        {"national minimum of one", 50, 50, 0, Variant::AtLeastOne, 0.0, 0.0, 1, 1},
        {"European roll from zero", 50, 50, 0, Variant::FromZero, 0.0, 0.5, 0, 2},
        {"European bonuses still apply", 50, 61, 1, Variant::FromZero, 0.0, 0.0, 1, 1},
    };
    for (const Case& c : cases) {
        auto g = makeCupState();
        g->HomeAd = static_cast<Int16>(c.homeAd);
        Team home = g->Teams[1], away = g->Teams[2];
        home.Motivation = static_cast<Int16>(c.motHome);
        away.Motivation = static_cast<Int16>(c.motAway);
        // The home roll is drawn before the away roll; the check below requires exactly these two
        // draws.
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
        // slotOfRoll maps roll 0 to slot 3, rolls 1 and 2 to slot 2, and higher rolls to slot 1.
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
    // The member pointer picks the competition counter; a goal also raises Gesamttore, while
    // Pokaltore stays untouched.
    EXPECT_EQ(playChances(*g, 2, g->Teams[4], g->Teams[9], g->AktuellesSpiel[1], &Spieler::EPokaltore), 1);
    EXPECT_EQ(first.Chancen, 2);
    EXPECT_EQ(first.Gesamttore, 1);
    EXPECT_EQ(first.EPokaltore, 1);
    EXPECT_EQ(first.Pokaltore, 0);
    // One goal from two chances gives a rate of 1 / 2.
    EXPECT_DOUBLE_EQ(first.Trefferquote, 0.5);
    // Both values are left from the last chance: 5 x 10 x 0.3 = 15 on each side, which is level,
    // so that chance is a miss.
    EXPECT_DOUBLE_EQ(g->AngriffsWert, 15.0);
    EXPECT_DOUBLE_EQ(g->AbwehrWert, 15.0);
}

// The computed ties of every competition book into the same counters: at
// the 16-bit limit they stay there instead of wrapping round.
TEST_F(Chances, CountersAtTheirLimitStayThere) {
    auto g = makeCupState();
    firstStrikers(*g, 4, g->AktuellesSpiel[1]);
    Spieler& first = g->Spielerliste[strikerOf(4, 1)];
    // 32767 is the largest Int16, so one more chance or goal would overflow.
    first.Chancen = first.Gesamttore = first.Pokaltore = 32767;
    rng().script({0.9, 0.51, 0.5});  // the first striker scores
    EXPECT_EQ(playChances(*g, 1, g->Teams[4], g->Teams[9], g->AktuellesSpiel[1], &Spieler::Pokaltore), 1);
    EXPECT_EQ(first.Chancen, 32767);
    EXPECT_EQ(first.Gesamttore, 32767);
    EXPECT_EQ(first.Pokaltore, 32767);
    // The rate is still goals over chances: 32767 / 32767 = 1.
    EXPECT_DOUBLE_EQ(first.Trefferquote, 1.0);
}

}  // namespace
}  // namespace frb
