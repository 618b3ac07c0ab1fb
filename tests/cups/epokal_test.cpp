/*
 * Exercises the European cup end to end: the field at game start and from the season-end flags,
 * the draw of each leg, the two-leg settlement, whole cups played to a single winner, and what the
 * results and plan screens show. Small helpers build states by hand. onlyIn puts a chosen field in
 * the cup at a given leg with its draw pending. championsField mimics the champions league set-up.
 * secondLegState builds a drawn leg 4 with a recorded leg 3. Random-driven tests either script
 * every number and check that all were consumed, or sweep many seeds and check rules that hold for
 * any draw.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <vector>

#include "CupFixture.h"
#include "cups/EPokal.h"

namespace frb {
namespace {

using testing::makeCupState;
using testing::SeededRandom;
using testing::strikerOf;

// Scripted numbers landing a pick Int(Rnd x n) + k on the value v.
double rollTo(int v, int n, int k) { return (v - k + 0.5) / n; }
// The opponent roll covers 39..74. For example, opponentAt(45) = (45 - 39 + 0.5) / 36 = 6.5 / 36,
// and Int(6.5) + 39 = 45. The +0.5 puts the roll mid-bucket, so rounding cannot tip it to a
// neighbour.
double opponentAt(int c) { return rollTo(c, 36, 39); }
// General picks cover the whole table 1..74. For example, pickAt(30) = 29.5 / 74 lands on 30.
double pickAt(int c) { return rollTo(c, 74, 1); }

// Returns the cup's clubs within [from, to] in ascending number order, so results compare directly
// with sorted expected vectors.
std::vector<int> clubsIn(const GameState& g, int from = 1, int to = kClubCount) {
    std::vector<int> v;
    for (int c = from; c <= to; ++c)
        if (g.Teams[c].ImEPokal != 0) v.push_back(c);
    return v;
}

// Clears every club first, so nothing left in the cup by earlier set-up leaks into the field.
// EPokalAusgelost is reset so the next EPokalAuslosung really draws this leg.
void onlyIn(GameState& g, const std::vector<int>& clubs, int leg) {
    for (int c = 1; c <= kClubCount; ++c) g.Teams[c].ImEPokal = kFalse;
    for (int c : clubs) g.Teams[c].ImEPokal = kTrue;
    g.EPokalRunde = static_cast<Int16>(leg);
    g.EPokalAusgelost = kFalse;
}

// The champions league's set-up as it leaves the clubs: the foreign clubs
// 37..66 and the domestic clubs 1 and 3 in it.
void championsField(GameState& g) {
    g.CPokalAktiv = kTrue;
    g.CPokalRunde = 1;
    // Thirty foreign clubs plus clubs 1 and 3 make a 32-club champions league field, leaving only
    // 67..74 abroad for the European cup.
    for (int c = 37; c <= 66; ++c) g.Teams[c].ImCPokal = kTrue;
    g.Teams[1].ImCPokal = g.Teams[3].ImCPokal = kTrue;
}

std::vector<int> range(int from, int to) {
    std::vector<int> v;
    for (int c = from; c <= to; ++c) v.push_back(c);
    return v;
}

std::unique_ptr<GameState> euroState(int user) {
    auto g = makeCupState(user);
    g->EPokalAktiv = kTrue;
    return g;
}

// ---------------------------------------------------------------- field

TEST(EuroField, DomesticPlacesAndForeignFill) {
    // domestic lists the clubs 1..36 expected in the cup. With the champions league off and the
    // league on, the top places go in, but a league-1 user below them takes the last one (user 15
    // with 2 places gives {1, 15}); a league-2 user does not. With clubs 1 and 3 in the champions
    // league, 2, 4 and 5 are next.
    struct Case {
        bool champions, league;
        int places, user;
        std::vector<int> domestic;
    };
    // With the league off the set-up plays three places whatever the option says.
    const Case cases[] = {
        {false, true, 2, 2, {1, 2}},        {false, true, 2, 15, {1, 15}},      {false, true, 2, 25, {1, 2}},
        {false, true, 3, 2, {1, 2, 3}},     {false, true, 3, 15, {1, 2, 15}},   {false, true, 3, 25, {1, 2, 3}},
        {false, false, 2, 2, {1, 2, 3}},    {false, false, 2, 15, {1, 2, 15}},  {false, false, 2, 25, {1, 2, 25}},
        {false, false, 3, 2, {1, 2, 3}},    {false, false, 3, 15, {1, 2, 15}},  {false, false, 3, 25, {1, 2, 25}},
        {true, true, 2, 2, {2, 4}},         {true, true, 2, 15, {2, 4}},        {true, true, 2, 25, {2, 4}},
        {true, true, 3, 2, {2, 4, 5}},      {true, true, 3, 15, {2, 4, 5}},     {true, true, 3, 25, {2, 4, 5}},
        {true, false, 2, 2, {2, 4, 5}},     {true, false, 2, 15, {2, 4, 5}},    {true, false, 2, 25, {2, 4, 5}},
        {true, false, 3, 2, {2, 4, 5}},     {true, false, 3, 15, {2, 4, 5}},    {true, false, 3, 25, {2, 4, 5}},
    };
    for (const Case& c : cases) {
        auto g = euroState(c.user);
        g->LigaAktiv = c.league ? kTrue : kFalse;
        g->EPokalPlaetze = static_cast<Int16>(c.places);
        // Some expected fills end below 70, so this leftover must be cleared rather than kept.
        g->Teams[70].ImEPokal = kTrue;  // left from an earlier season
        if (c.champions) championsField(*g);
        EuroPokalteams(*g);
        const std::string what = std::string(c.champions ? "CL on" : "CL off") + (c.league ? ", league on" : ", league off") +
                                 ", places " + std::to_string(c.places) + ", user " + std::to_string(c.user);
        EXPECT_EQ(clubsIn(*g, 1, 36), c.domestic) << what;
        const int places = c.league ? c.places : 3;
        // The foreign fill tops the field up to 32, or to 8 with the champions league on. For
        // example, 3 places with it off give 37..65 (29 clubs), and 2 places with it on give
        // 67..72 (6 clubs).
        const std::vector<int> foreign = c.champions ? range(67, 66 + 8 - places) : range(37, 36 + 32 - places);
        EXPECT_EQ(clubsIn(*g, 37, 74), foreign) << what;
        EXPECT_EQ(clubsIn(*g).size(), c.champions ? 8u : 32u) << what;
        if (!c.league) { EXPECT_EQ(g->EigeneLiga, 1) << what; }
        // With the champions league on the cup starts at leg 3, with its draw already marked done,
        // so no draw happens before the group stage releases it.
        EXPECT_EQ(g->EPokalRunde, c.champions ? 3 : 1) << what;
        if (c.champions) { EXPECT_EQ(g->EPokalAusgelost, kTrue) << what << ": the draw waits for the group thirds"; }
        EXPECT_EQ(g->EPokalAbstand, 4) << what;
    }
}

TEST(EuroField, NextSeasonFromTheSeasonEndFlags) {
    struct Case {
        const char* what;
        bool champions, league;
        std::vector<int> flagged;
        std::vector<int> domestic, foreign;
    };
    // Flagged clubs become the domestic field and the foreign clubs make up 32, or 8. For example,
    // four flagged clubs take 37..64. A flagged club already in the champions league (club 1) is
    // left out. With the league off the flags are ignored and clubs are chosen as at the set-up,
    // here for user 4.
    const Case cases[] = {
        {"three league places and a second-league cup winner", false, true, {2, 5, 7, 30}, {2, 5, 7, 30}, range(37, 64)},
        {"the cup winner holds a league place too", false, true, {2, 5, 7}, {2, 5, 7}, range(37, 65)},
        {"a flagged club in the champions league stays out", true, true, {1, 2, 5, 7, 30}, {2, 5, 7, 30},
         range(67, 70)},
        {"a loaded game without flags: foreign clubs only", false, true, {}, {}, range(37, 68)},
        {"league off: chosen as at the set-up", false, false, {9}, {1, 2, 4}, range(37, 65)},
    };
    for (const Case& c : cases) {
        auto g = euroState(4);
        g->LigaAktiv = c.league ? kTrue : kFalse;
        g->EPokalPlaetze = 2;
        if (c.champions) championsField(*g);
        for (int k : c.flagged) g->Teams[k].EPokalStartrecht = kTrue;
        // Plants what a finished cup leaves behind (a club still in, leg 10, the ended flag and
        // last season's final) so the test can check that all of it is cleared.
        g->Teams[60].ImEPokal = kTrue;
        g->EPokalRunde = 10;
        g->EPokalBeendet = kTrue;
        g->EPokalHeimteams[9][1] = "Klub 60";
        g->EPokalHeimtore[9][1] = 3;
        nextSeasonEuroField(*g);
        EXPECT_EQ(clubsIn(*g, 1, 36), c.domestic) << c.what;
        EXPECT_EQ(clubsIn(*g, 37, 74), c.foreign) << c.what;
        // Every start flag must be consumed, including on clubs that did not enter.
        for (int k = 1; k <= kClubCount; ++k) EXPECT_EQ(g->Teams[k].EPokalStartrecht, 0) << c.what << " club " << k;
        EXPECT_EQ(g->EPokalRunde, c.champions ? 3 : 1) << c.what;
        EXPECT_EQ(g->EPokalAusgelost, c.champions ? kTrue : kFalse) << c.what;
        EXPECT_EQ(g->EPokalBeendet, kFalse) << c.what;
        EXPECT_EQ(g->EPokalHeimteams[9][1], "") << c.what << ": last season's final is gone";
        EXPECT_EQ(g->EPokalHeimtore[9][1], 0) << c.what;
    }
}

// ---------------------------------------------------------------- draw

class EuroDraw : public SeededRandom {};

TEST_F(EuroDraw, ScriptedPicksCoinAndSteppingDirections) {
    struct Case {
        const char* what;
        int user;
        std::vector<int> clubs;
        std::vector<double> script;
        int ties[2][2];
    };
    // Per these cases the coin comes first. It puts the user, and every tie's first pick, at home
    // on a low roll and away on a high one. A user in the cup takes tie 1 against the opponent
    // roll, stepping down past absent clubs. Each further tie's first club steps down from its
    // roll and its second steps up, both wrapping across 1..74. Example 4: pickAt(35) steps down
    // to 30 and then up to 40.
    const Case cases[] = {
        {"coin 0: user and first picks at home; the opponent steps down from 45 to 40",
         2, {2, 10, 40, 60}, {0.1, opponentAt(45), pickAt(30), pickAt(20)}, {{2, 40}, {10, 60}}},
        {"coin 1: user and first picks away", 2, {2, 10, 40, 60}, {0.9, opponentAt(45), pickAt(30), pickAt(20)},
         {{40, 2}, {60, 10}}},
        {"opponent steps past 39 to a domestic club; first pick down from 74, second up wrapping to 1",
         2, {2, 10, 60, 70}, {0.1, opponentAt(39), pickAt(74), pickAt(73)}, {{2, 10}, {70, 60}}},
        {"user out: tie 1 drawn like the others; down from 1 wraps to 74", 2, {10, 20, 30, 40},
         {0.1, pickAt(35), pickAt(35), pickAt(1), pickAt(1)}, {{30, 40}, {20, 10}}},
    };
    for (const Case& c : cases) {
        auto g = euroState(c.user);
        onlyIn(*g, c.clubs, 7);
        rng().clearScript();
        // Queued one at a time so the numbers are consumed in exactly the listed order.
        for (double d : c.script) rng().script({d});
        EPokalAuslosung(*g);
        // Nothing left in the script shows the draw used exactly the listed numbers, no more.
        EXPECT_EQ(rng().scriptedLeft(), 0u) << c.what;
        for (int t = 0; t < 2; ++t) {
            EXPECT_EQ(g->EPokalPaarungen[t + 1][1], c.ties[t][0]) << c.what << " tie " << t + 1;
            EXPECT_EQ(g->EPokalPaarungen[t + 1][2], c.ties[t][1]) << c.what << " tie " << t + 1;
        }
        EXPECT_EQ(g->EPokalAusgelost, kTrue) << c.what;
        const bool userIn = std::find(c.clubs.begin(), c.clubs.end(), c.user) != c.clubs.end();
        // EPokalNeueAuslosung is set only when the user's club is in the drawn field.
        EXPECT_EQ(g->EPokalNeueAuslosung, userIn ? kTrue : kFalse) << c.what;
    }
}

TEST_F(EuroDraw, EveryClubOnceUserInTieOneOnTheCoinsSideAndSecondLegsExchangeSides) {
    for (std::uint64_t seed = 1; seed <= 150; ++seed) {
        auto g = euroState(seed % 2 ? 2 : 15);
        g->EPokalPlaetze = 3;
        EuroPokalteams(*g);
        // Seeding twice replays the same sequence, so the first Rnd() here is the coin the draw
        // will see, learned without scripting it.
        rng().seed(seed);
        const int coin = Rnd() < 0.5 ? 0 : 1;
        rng().seed(seed);
        EPokalAuslosung(*g);
        std::multiset<int> drawn;
        // A multiset keeps duplicates, so a club drawn twice would make the sorted list differ
        // from the field.
        for (int t = 1; t <= 16; ++t) drawn.insert({g->EPokalPaarungen[t][1], g->EPokalPaarungen[t][2]});
        const std::vector<int> field = clubsIn(*g);
        EXPECT_EQ(std::vector<int>(drawn.begin(), drawn.end()), field) << "seed " << seed;
        EXPECT_EQ(g->EPokalPaarungen[1][coin == 0 ? 1 : 2], g->EigenesTeam) << "seed " << seed;
        for (int c : field) EXPECT_EQ(g->Teams[c].EPokalGelost, kTrue) << "seed " << seed;

        Int16 first[17][3];
        std::copy(&g->EPokalPaarungen[0][0], &g->EPokalPaarungen[0][0] + 17 * 3, &first[0][0]);
        // Drawing leg 2 from the just-drawn leg 1 must reuse the pairings with sides exchanged,
        // spending only the one coin number.
        g->EPokalRunde = 2;
        g->EPokalAusgelost = kFalse;
        const auto draws = rng().drawCount();
        EPokalAuslosung(*g);
        EXPECT_EQ(rng().drawCount(), draws + 1) << "seed " << seed << ": the coin and nothing else";
        for (int t = 1; t <= 16; ++t) {
            EXPECT_EQ(g->EPokalPaarungen[t][1], first[t][2]) << "seed " << seed << " tie " << t;
            EXPECT_EQ(g->EPokalPaarungen[t][2], first[t][1]) << "seed " << seed << " tie " << t;
        }
    }
}

TEST_F(EuroDraw, ChampionsLeagueOnDrawsNoFirstLegsAndWaitsForTheThirds) {
    auto g = euroState(2);
    g->EPokalPlaetze = 2;
    championsField(*g);
    EuroPokalteams(*g);
    EXPECT_EQ(g->EPokalRunde, 3);
    EXPECT_EQ(g->EPokalAusgelost, kTrue) << "the hub draws only once the group stage releases the cup";
    // The settlement of the group stage: eight thirds join, the draw is released.
    const std::vector<int> thirds = {38, 42, 45, 49, 53, 57, 61, 65};
    // Mimics the group stage's settlement: eight third-placed clubs join, CPokalRunde moves on and
    // the draw flag is cleared.
    for (int c : thirds) g->Teams[c].ImEPokal = kTrue;
    g->CPokalRunde = 7;
    g->EPokalAusgelost = kFalse;
    // Forcing leg 1 shows the draw resets to leg 3 while the champions league is on.
    g->EPokalRunde = 1;  // even a damaged leg number never draws the first round
    EPokalAuslosung(*g);
    EXPECT_EQ(g->EPokalRunde, 3);
    std::set<int> drawn;
    for (int t = 1; t <= 8; ++t) drawn.insert({g->EPokalPaarungen[t][1], g->EPokalPaarungen[t][2]});
    // A set of 16 from 8 ties means every drawn club is distinct.
    EXPECT_EQ(drawn.size(), 16u);
    for (int c : thirds) EXPECT_TRUE(drawn.count(c)) << c;
    EXPECT_EQ(g->EPokalPaarungen[9][1], 0) << "no ninth tie";
}

// A field a first leg cannot be drawn from ends the cup for the season.
TEST_F(EuroDraw, BrokenFieldEndsTheCupOnceAndTheDaysStillPass) {
    // Each field is unusable: leg 3 needs 16 clubs for 8 ties, leg 1 needs 32, and the final needs
    // two.
    struct Case { const char* what; std::vector<int> clubs; int leg; };
    const Case cases[] = {{"15 clubs for 8 ties", range(40, 54), 3},
                          {"31 clubs with the user for 16 ties", range(2, 32), 1},
                          {"nobody at the final", {}, 9}};
    for (const Case& c : cases) {
        auto g = euroState(2);
        onlyIn(*g, c.clubs, c.leg);
        // A stale pairing is planted to check that the aborted draw also clears the shown
        // pairings.
        g->EPokalPaarungen[1][1] = 40;
        g->EPokalPaarungen[1][2] = 41;
        EPokalAuslosung(*g);
        EXPECT_EQ(g->EPokalBeendet, kTrue) << c.what;
        EXPECT_EQ(g->EPokalAusgelost, kFalse) << c.what;
        EXPECT_TRUE(clubsIn(*g).empty()) << c.what;
        EXPECT_EQ(g->EPokalPaarungen[1][1], 0) << c.what << ": no stale pairing shows";
        // takeAbortNotice reports the abort once and then returns false.
        EXPECT_TRUE(epokal::takeAbortNotice(*g)) << c.what;
        EXPECT_FALSE(epokal::takeAbortNotice(*g)) << c.what << ": told once";
        const int pos = g->SaisonkalenderPosition;
        // Even with the round marked active, spielen hands nothing over but still moves the
        // calendar on by one.
        g->EPokalRundeAktiv = kTrue;
        EXPECT_FALSE(epokal::spielen(*g)) << c.what;
        EXPECT_EQ(g->SaisonkalenderPosition, pos + 1) << c.what;
        // A planted day's score survives loading and activating, so an ended cup computes no
        // results.
        g->Spieltagstore[1][1] = 7;
        epokal::ergebnisseLaden(*g);
        epokal::ergebnisseAktivieren(*g);
        EXPECT_EQ(g->Spieltagstore[1][1], 7) << c.what << ": nothing computed";
        EXPECT_TRUE(epokal::ergebnisAnzeige(*g).rows.empty()) << c.what;
        // The remaining days pass one by one, the cup standing at most at "over".
        for (int day = c.leg; day <= 11; ++day) epokal::ergebnisseWeiter(*g);
        EXPECT_EQ(g->EPokalRunde, 10) << c.what;
    }
}

// ---------------------------------------------------------------- settlement

class EuroLegs : public SeededRandom {};

// The two-leg settlement of both European competitions.
TEST_F(EuroLegs, SettlementTable) {
    using cup::LegOutcome;
    // settleTwoLegTie settles like settleSecondLeg, but a Level result draws one roll for a
    // deciding goal added to h (0.2) or to a (0.7). Case 1 traced: 2:1 then 2:1 gives totals 3:3
    // and one away goal each, so the roll makes the score 3:1. A decided tie leaves the roll
    // unused in the script.
    struct Case {
        const char* what;
        int firstHome, firstAway, h, a;
        double coin;  // scripted o roll; consumed only for a deciding goal
        LegOutcome out;
        int hAfter, aAfter;
        bool draws;
    };
    const Case cases[] = {
        {"2:1 then 2:1: level on both, deciding goal home", 2, 1, 2, 1, 0.2, LegOutcome::HomeThrough, 3, 1, true},
        {"2:1 then 2:1: level on both, deciding goal away", 2, 1, 2, 1, 0.7, LegOutcome::AwayThrough, 2, 2, true},
        {"1:0 then 2:1: this leg's home club out on away goals", 1, 0, 2, 1, 0.2, LegOutcome::AwayThrough, 2, 1, false},
        {"0:0 then 0:0: deciding goal", 0, 0, 0, 0, 0.7, LegOutcome::AwayThrough, 0, 1, true},
        {"3:0 then 2:0: the first leg's home club through", 3, 0, 2, 0, 0.2, LegOutcome::AwayThrough, 2, 0, false},
        {"0:1 then 2:0: aggregate for this leg's home club", 0, 1, 2, 0, 0.7, LegOutcome::HomeThrough, 2, 0, false},
    };
    for (const Case& c : cases) {
        rng().clearScript();
        rng().script({c.coin});
        Int16 h = static_cast<Int16>(c.h), a = static_cast<Int16>(c.a);
        EXPECT_EQ(cup::settleTwoLegTie(h, a, c.firstHome, c.firstAway), c.out) << c.what;
        EXPECT_EQ(h, c.hAfter) << c.what;
        EXPECT_EQ(a, c.aAfter) << c.what;
        EXPECT_EQ(rng().scriptedLeft(), c.draws ? 0u : 1u) << c.what;
    }
}

TEST_F(EuroLegs, LevelComputedFinalWithoutAnyChanceGetsTheDecidingGoal) {
    auto g = euroState(2);
    onlyIn(*g, {40, 50}, 9);
    g->EPokalPaarungen[1][1] = 40;
    g->EPokalPaarungen[1][2] = 50;
    g->EPokalAusgelost = kTrue;
    // Both attacks below 1 mean the two 0.99 rolls create no chance, leaving 0:0 and the third
    // number, 0.7, to give the away club the deciding goal.
    g->Teams[40].Offensive = g->Teams[50].Offensive = 0.9;  // a roll below 1: no chance at all
    rng().script({0.99, 0.99, 0.7});
    epokal::ErgebnisseBerechnen(*g);
    EXPECT_EQ(rng().scriptedLeft(), 0u);
    for (int s = 1; s <= 3; ++s) {
        EXPECT_EQ(g->Spielerliste[strikerOf(40, s)].Chancen, 0);
        EXPECT_EQ(g->Spielerliste[strikerOf(50, s)].Chancen, 0);
    }
    EXPECT_EQ(g->EPokalHeimtore[9][1], 0);
    EXPECT_EQ(g->EPokalGasttore[9][1], 1) << "the deciding goal";
    EXPECT_EQ(g->EPokalHeimteams[9][1], "Klub 40");
    EXPECT_EQ(g->Teams[50].EPokalsieger, kTrue);
    EXPECT_EQ(g->Teams[40].EPokalsieger, kFalse);
    EXPECT_EQ(clubsIn(*g), std::vector<int>{50});
    EXPECT_EQ(g->EPokalBeendet, kTrue);
    // Even though club 50 won, the final leaves its motivation at the fixture's 50.
    EXPECT_EQ(g->Teams[50].Motivation, 50) << "the final moves no motivation";
}

TEST_F(EuroLegs, FirstLegRecordsOnlyAndSecondLegRemovesTheLosers) {
    for (std::uint64_t seed = 1; seed <= 30; ++seed) {
        rng().seed(seed);
        auto g = euroState(2);
        g->ChanceNum = 0;
        for (int c = 1; c <= kClubCount; ++c) {
            // Varied attack and a distinct motivation per club (20 + c) let the checks below spot
            // any motivation change.
            g->Teams[c].Offensive = 3 + c % 5;
            g->Teams[c].Motivation = static_cast<Int16>(20 + c);
        }
        onlyIn(*g, range(40, 55), 3);
        EPokalAuslosung(*g);
        epokal::ErgebnisseBerechnen(*g);
        // A first leg eliminates nobody, moves no motivation, and only records each tie in the
        // leg-3 history.
        EXPECT_EQ(clubsIn(*g), range(40, 55)) << "seed " << seed;
        for (int c = 1; c <= kClubCount; ++c) EXPECT_EQ(g->Teams[c].Motivation, 20 + c) << "seed " << seed;
        for (int t = 1; t <= 8; ++t) {
            EXPECT_EQ(g->EPokalHeimteams[3][t], g->Teams[g->EPokalPaarungen[t][1]].Name);
            EXPECT_EQ(g->EPokalHeimtore[3][t], g->Spieltagstore[t][1]);
            EXPECT_EQ(g->EPokalGasttore[3][t], g->Spieltagstore[t][2]);
        }
        epokal::ergebnisseWeiter(*g);
        EPokalAuslosung(*g);
        epokal::ErgebnisseBerechnen(*g);
        EXPECT_EQ(clubsIn(*g).size(), 8u) << "seed " << seed;
        for (int t = 1; t <= 8; ++t) {
            const int h = g->EPokalPaarungen[t][1], a = g->EPokalPaarungen[t][2];
            // Exactly one club per tie stays in the cup after the second leg.
            EXPECT_NE(g->Teams[h].ImEPokal, g->Teams[a].ImEPokal) << "seed " << seed << " tie " << t;
            // The history holds this leg's goals with any deciding goal; the
            // club through leads on aggregate, or level, on away goals.
            const int hTotal = g->EPokalHeimtore[4][t] + g->EPokalGasttore[3][t];
            const int aTotal = g->EPokalGasttore[4][t] + g->EPokalHeimtore[3][t];
            const bool homeOn = g->Teams[h].ImEPokal != 0;
            EXPECT_TRUE(homeOn ? hTotal >= aTotal : aTotal >= hTotal) << "seed " << seed << " tie " << t;
            if (hTotal == aTotal) {
                EXPECT_GT(homeOn ? g->EPokalGasttore[3][t] : g->EPokalGasttore[4][t],
                          homeOn ? g->EPokalGasttore[4][t] : g->EPokalGasttore[3][t])
                    << "seed " << seed << " tie " << t; }
            // The second leg moves the home club's motivation, unlike the first leg.
            EXPECT_NE(g->Teams[h].Motivation, 20 + h) << "seed " << seed << " tie " << t;
        }
    }
}

TEST_F(EuroLegs, UsersSecondLegCountsWithItsPlayedScoreOnly) {
    struct Case {
        const char* what;
        int firstHome, firstAway;  // the first leg, the user then away
        int played1, played2;      // this leg, the user at home
        std::vector<double> script;
        bool userOn;
        int goals1, goals2;
    };
    // Tie 2's clubs have attack 0.5: two rolls, no chance; 1:0 in its first leg.
    const Case cases[] = {
        {"won on away goals", 1, 1, 0, 0, {0.5, 0.5}, true, 0, 0},
        {"out on away goals", 1, 1, 2, 2, {0.5, 0.5}, false, 2, 2},
        {"won on aggregate", 0, 1, 1, 0, {0.5, 0.5}, true, 1, 0},
        {"arrived level on both: the deciding goal, here for the user", 1, 0, 1, 0, {0.5, 0.5, 0.2}, true, 2, 0},
        {"arrived level on both: the deciding goal, here against", 1, 0, 1, 0, {0.5, 0.5, 0.7}, false, 1, 1},
    };
    for (const Case& c : cases) {
        auto g = euroState(2);
        onlyIn(*g, {2, 40, 50, 60}, 8);
        g->EPokalPaarungen[1][1] = 2;
        g->EPokalPaarungen[1][2] = 40;
        g->EPokalPaarungen[2][1] = 50;
        g->EPokalPaarungen[2][2] = 60;
        g->EPokalAusgelost = kTrue;
        g->EPokalHeimtore[7][1] = static_cast<Int16>(c.firstHome);
        g->EPokalGasttore[7][1] = static_cast<Int16>(c.firstAway);
        g->EPokalHeimtore[7][2] = 1;
        // Attack 0.5 makes tie 2 finish 0:0, so its leg-7 1:0 sends club 60 through.
        g->Teams[50].Offensive = g->Teams[60].Offensive = 0.5;
        g->ErgebnisTore1 = static_cast<Int16>(c.played1);
        g->ErgebnisTore2 = static_cast<Int16>(c.played2);
        rng().clearScript();
        for (double d : c.script) rng().script({d});
        epokal::ErgebnisseBerechnen(*g);
        EXPECT_EQ(rng().scriptedLeft(), 0u) << c.what;
        EXPECT_EQ(g->Teams[2].ImEPokal != 0, c.userOn) << c.what;
        EXPECT_EQ(g->Teams[40].ImEPokal != 0, !c.userOn) << c.what;
        EXPECT_EQ(g->EPokalHeimtore[8][1], c.goals1) << c.what;
        EXPECT_EQ(g->EPokalGasttore[8][1], c.goals2) << c.what;
        for (int s = 1; s <= 3; ++s) EXPECT_EQ(g->Spielerliste[strikerOf(2, s)].Chancen, 0) << c.what;
        EXPECT_EQ(g->Teams[60].ImEPokal, kTrue) << c.what << ": tie 2 went to the first leg's home club";
    }
}

// Whole cups from the field or the group thirds to exactly one winner.
TEST_F(EuroLegs, WholeCupsOverManySeeds) {
    struct Case {
        const char* what;
        bool champions;
        int extra;  // clubs a damaged field holds beyond the draw
        std::vector<std::size_t> left;  // clubs in after each second leg
    };
    // left holds the clubs still in after each second leg. With the champions league off that is
    // 32 halving to 2. From the thirds it is 16 halving. A club beyond the draw stays in each
    // round, giving 9, 5, 3.
    const Case cases[] = {{"champions league off", false, 0, {16, 8, 4, 2}},
                          {"champions league on with the thirds", true, 0, {8, 4, 2}},
                          {"a field one club too large", true, 1, {9, 5, 3}}};
    for (const Case& c : cases)
        for (std::uint64_t seed = 1; seed <= 100; ++seed) {
            rng().seed(seed);
            // The user alternates between league-1 club 2 and league-2 club 25 across seeds.
            auto g = euroState(seed % 3 ? 2 : 25);
            g->EPokalPlaetze = 3;
            g->ChanceNum = 0;
            if (c.champions) championsField(*g);
            EuroPokalteams(*g);
            if (c.champions) {
                for (int t : {38, 42, 45, 49, 53, 57, 61, 65}) g->Teams[t].ImEPokal = kTrue;
                // Club 30 is the one club beyond the 16 drawn.
                if (c.extra) g->Teams[30].ImEPokal = kTrue;
                g->CPokalRunde = 7;
                g->EPokalAusgelost = kFalse;
            }
            EXPECT_EQ(clubsIn(*g).size(), (c.champions ? 16u : 32u) + c.extra) << c.what;
            std::vector<std::size_t> left;
            // The twelve-step cap stops a cup that never ends from looping forever.
            for (int step = 0; step < 12 && g->EPokalBeendet == 0; ++step) {
                EPokalAuslosung(*g);
                g->ErgebnisTore1 = static_cast<Int16>(Rnd() * 3);
                g->ErgebnisTore2 = static_cast<Int16>(Rnd() * 3);
                // The user's final must not be level, so the cup ends with one winner.
                if (g->EPokalRunde == 9 && g->ErgebnisTore1 == g->ErgebnisTore2) ++g->ErgebnisTore1;
                epokal::ErgebnisseBerechnen(*g);
                // Only even legs are second legs. The final is leg 9 and odd, so it adds no entry.
                if (g->EPokalRunde % 2 == 0) left.push_back(clubsIn(*g).size());
                epokal::ergebnisseWeiter(*g);
            }
            EXPECT_EQ(left, c.left) << c.what << " seed " << seed;
            // Every cup must end at round 10 with one club left in and exactly one EPokalsieger
            // set.
            EXPECT_EQ(g->EPokalRunde, 10) << c.what << " seed " << seed;
            EXPECT_EQ(clubsIn(*g).size(), 1u) << c.what << " seed " << seed;
            int winners = 0;
            for (int k = 1; k <= kClubCount; ++k) winners += g->Teams[k].EPokalsieger != 0;
            EXPECT_EQ(winners, 1) << c.what << " seed " << seed;
        }
}

// Drawing a second leg again (a released draw repeated) keeps its sides.
TEST_F(EuroLegs, RepeatedSecondLegDrawKeepsTheExchangedSides) {
    auto g = euroState(2);
    onlyIn(*g, range(40, 55), 3);
    EPokalAuslosung(*g);
    epokal::ErgebnisseBerechnen(*g);
    epokal::ergebnisseWeiter(*g);
    EPokalAuslosung(*g);
    Int16 second[17][3];
    std::copy(&g->EPokalPaarungen[0][0], &g->EPokalPaarungen[0][0] + 17 * 3, &second[0][0]);
    g->EPokalAusgelost = kFalse;
    // Repeating the draw of an already exchanged second leg must not exchange the sides back.
    EPokalAuslosung(*g);
    for (int t = 1; t <= 8; ++t) {
        EXPECT_EQ(g->EPokalPaarungen[t][1], second[t][1]) << t;
        EXPECT_EQ(g->EPokalPaarungen[t][2], second[t][2]) << t;
        // The leg-3 history's home club is leg 4's away club, which the repeated draw keeps.
        EXPECT_EQ(g->EPokalHeimteams[3][t], g->Teams[second[t][2]].Name) << t;
    }
}

// ---------------------------------------------------------------- screens' rules

// A leg-4 state: ties 1..8 of leg 3 recorded, leg 4 drawn with sides exchanged.
std::unique_ptr<GameState> secondLegState() {
    // Tie t pairs odd club 40 + 2t - 1 at home with even club 40 + 2t - 2. In leg 3 the even club
    // was at home and won 2:1.
    auto g = euroState(2);
    onlyIn(*g, range(40, 55), 4);
    for (int t = 1; t <= 8; ++t) {
        g->EPokalPaarungen[t][1] = static_cast<Int16>(40 + 2 * t - 1);
        g->EPokalPaarungen[t][2] = static_cast<Int16>(40 + 2 * t - 2);
        g->EPokalHeimteams[3][t] = g->Teams[40 + 2 * t - 2].Name;
        g->EPokalGastteams[3][t] = g->Teams[40 + 2 * t - 1].Name;
        g->EPokalHeimtore[3][t] = 2;
        g->EPokalGasttore[3][t] = 1;
    }
    g->EPokalAusgelost = kTrue;
    return g;
}

// In tie 1, club 41 is at home and lost 2:1 away in leg 3, so its bracket reads (1:2). Bold marks
// the clubs still in: 40 is out, so only the home name is bold. In tie 2, 43 is out, so only the
// away name is bold.
TEST(EuroResults, BracketsBoldAndGoalsByLeg) {
    auto g = secondLegState();
    g->Spieltagstore[1][1] = 3;
    g->Spieltagstore[1][2] = 0;
    g->Teams[40].ImEPokal = kFalse;  // tie 1: the home club 41 went on
    g->Teams[43].ImEPokal = kFalse;  // tie 2: the away club 42 went on
    cup::View v = epokal::ergebnisAnzeige(*g);
    EXPECT_EQ(v.title, "Euro-Pokal Achtelfinale-R\u00fcckspiel");
    ASSERT_EQ(v.rows.size(), 8u);
    EXPECT_FALSE(v.halfButton);
    EXPECT_EQ(v.rows[0].home, "Klub 41");
    EXPECT_EQ(v.rows[0].bracket, "(1:2)") << "the first leg seen from this row's home club";
    EXPECT_EQ(v.rows[0].goals1, "3") << "no blank after the first round";
    EXPECT_TRUE(v.rows[0].homeBold);
    EXPECT_FALSE(v.rows[0].awayBold);
    EXPECT_FALSE(v.rows[1].homeBold);
    EXPECT_TRUE(v.rows[1].awayBold);

    g->EPokalRunde = 3;  // a first leg: all bold, no bracket
    v = epokal::ergebnisAnzeige(*g);
    EXPECT_TRUE(v.rows[0].awayBold && v.rows[1].homeBold);
    EXPECT_EQ(v.rows[0].bracket, "");

    // EPokalErsteHaelfte false shows ties 9..16, so row 0 is tie 9 with its 2 written after a
    // blank.
    g->EPokalRunde = 1;  // the first round: halves and goals with a blank
    g->EPokalErsteHaelfte = kFalse;
    g->Spieltagstore[9][1] = 2;
    v = epokal::ergebnisAnzeige(*g);
    EXPECT_TRUE(v.halfButton);
    EXPECT_EQ(v.rows[0].goals1, " 2");
    EXPECT_EQ(v.title, "Euro-Pokal 1. Runde-Hinspiel");

    // At the final the row shows no bracket, and the loser, club 40, is not bold.
    g->EPokalRunde = 9;  // the final: one row, the loser plain, no bracket, no blank
    v = epokal::ergebnisAnzeige(*g);
    ASSERT_EQ(v.rows.size(), 1u);
    EXPECT_EQ(v.title, "Euro-Pokal Finale");
    EXPECT_EQ(v.rows[0].goals1, "3");
    EXPECT_EQ(v.rows[0].bracket, "");
    EXPECT_FALSE(v.rows[0].awayBold);

    // Moving on from the final leaves round 10 with the draw flag cleared.
    epokal::ergebnisseWeiter(*g);
    EXPECT_EQ(g->EPokalRunde, 10);
    EXPECT_EQ(g->EPokalAusgelost, kFalse);
}

TEST(EuroPlan, QualifiedClubsDuringTheGroupStage) {
    auto g = euroState(2);
    g->CPokalAktiv = kTrue;
    g->CPokalRunde = 6;
    // While the champions league group stage runs (CPokalRunde 6), the plan lists only the first
    // eight cup clubs in club-number order, here 5, 9 and 67..72. The rows carry no opponent,
    // strength or mood, and no button shows.
    onlyIn(*g, {5, 9, 67, 68, 69, 70, 71, 72, 73, 74}, 3);
    g->EPokalAusgelost = kTrue;
    epokal::planLaden(*g);
    const cup::View v = epokal::planAnzeige(*g);
    EXPECT_EQ(v.title, "qualifizierte Teams");
    ASSERT_EQ(v.rows.size(), 8u) << "eight rows: the first eight clubs";
    EXPECT_EQ(v.rows[0].home, "Klub 5");
    EXPECT_EQ(v.rows[7].home, "Klub 72");
    for (const cup::Row& r : v.rows) {
        EXPECT_EQ(r.away, "");
        EXPECT_EQ(r.info1, "");
        EXPECT_EQ(r.mood1, 0);
    }
    EXPECT_FALSE(v.back || v.forward || v.halfButton);

    // After the group stage the cup begins at leg 3, so neither "<" nor browsing goes below it.
    g->CPokalRunde = 7;  // afterwards leg 3 is the first, "<" hidden
    for (int t = 1; t <= 8; ++t) g->EPokalPaarungen[t][1] = g->EPokalPaarungen[t][2] = static_cast<Int16>(66 + t);
    const cup::View leg3 = epokal::planAnzeige(*g);
    EXPECT_EQ(leg3.title, "Euro-Pokal Achtelfinale-Hinspiel");
    EXPECT_FALSE(leg3.back);
    epokal::planBlaettern(*g, -1);
    EXPECT_EQ(g->EPokalplanRunde, 3) << "browsing stops at the cup's first leg";
}

TEST(EuroPlan, CurrentAndPastLegsAndTheFinishedCup) {
    auto g = secondLegState();
    g->EPokalRundeAktiv = kTrue;
    g->EPokalNeueAuslosung = kTrue;
    g->Teams[41].Motivation = 9;
    // Loading the plan consumes the new-draw notice.
    epokal::planLaden(*g);
    EXPECT_EQ(g->EPokalNeueAuslosung, kFalse);
    cup::View v = epokal::planAnzeige(*g);
    EXPECT_EQ(v.rows[0].home, "Klub 41");
    // The current leg shows each club's strength line and a mood value but no score. Play stays
    // offered, and forward is hidden at the current leg.
    EXPECT_EQ(v.rows[0].info1, "Off: 5  Def: 5");
    EXPECT_EQ(v.rows[0].mood1, 1);
    EXPECT_FALSE(v.rows[0].showScore);
    EXPECT_TRUE(v.back && v.play);
    EXPECT_FALSE(v.forward || v.halfButton);

    // Past legs show the recorded goals without strength lines. Browsing runs down to leg 1, which
    // has the half button but no "<", and forward stops at the current leg 4.
    epokal::planBlaettern(*g, -1);
    v = epokal::planAnzeige(*g);
    EXPECT_EQ(v.title, "Euro-Pokal Achtelfinale-Hinspiel");
    EXPECT_EQ(v.rows[0].home, "Klub 40");
    EXPECT_EQ(v.rows[0].goals1, "2");
    EXPECT_EQ(v.rows[0].info1, "");
    EXPECT_TRUE(v.forward && v.play) << "a past leg keeps spielen for the current one";
    epokal::planBlaettern(*g, -1);
    epokal::planBlaettern(*g, -1);
    epokal::planBlaettern(*g, -1);
    EXPECT_EQ(g->EPokalplanRunde, 1);
    EXPECT_TRUE(epokal::planAnzeige(*g).halfButton);
    EXPECT_FALSE(epokal::planAnzeige(*g).back);
    for (int i = 0; i < 5; ++i) epokal::planBlaettern(*g, +1);
    EXPECT_EQ(g->EPokalplanRunde, 4) << "forward stops at the current leg";

    // Once the cup has ended, loading the plan opens the final, leg 9, with play hidden and
    // forward held at 9.
    g->EPokalRunde = 10;
    g->EPokalRundeAktiv = kFalse;
    g->EPokalHeimteams[9][1] = "Klub 41";
    epokal::planLaden(*g);
    v = epokal::planAnzeige(*g);
    EXPECT_EQ(g->EPokalplanRunde, 9);
    EXPECT_EQ(v.title, "Euro-Pokal Finale");
    EXPECT_EQ(v.rows.size(), 1u);
    EXPECT_TRUE(v.back);
    EXPECT_FALSE(v.forward || v.play);
    epokal::planBlaettern(*g, +1);
    EXPECT_EQ(g->EPokalplanRunde, 9);
}

TEST(EuroPlay, SpielenHandsOverTieOneOrGoesStraightToTheResults) {
    struct Case { const char* what; int home, away; bool userIn; bool plays; int side; };
    // spielen always moves the calendar on by one. It hands tie 1 to the match only when the
    // user's club is in the cup and in tie 1, with Wettbewerb 3 and EigeneSeite 1 at home or 2
    // away. Otherwise it returns false and goes straight to the results.
    const Case cases[] = {{"user away in tie 1", 41, 2, true, true, 2},
                          {"user at home", 2, 41, true, true, 1},
                          {"user out", 41, 40, false, false, 0},
                          {"user in the cup but missing from tie 1", 41, 40, true, false, 0}};
    for (const Case& c : cases) {
        auto g = secondLegState();
        g->EPokalPaarungen[1][1] = static_cast<Int16>(c.home);
        g->EPokalPaarungen[1][2] = static_cast<Int16>(c.away);
        g->Teams[2].ImEPokal = c.userIn ? kTrue : kFalse;
        g->SaisonkalenderPosition = 10;
        EXPECT_EQ(epokal::spielen(*g), c.plays) << c.what;
        EXPECT_EQ(g->SaisonkalenderPosition, 11) << c.what;
        if (!c.plays) continue;
        EXPECT_EQ(g->Wettbewerb, 3) << c.what;
        EXPECT_EQ(g->EigeneSeite, c.side) << c.what;
        EXPECT_EQ(g->AktuellesSpiel[1].Name, g->Teams[c.home].Name) << c.what;
        for (int s = 1; s <= 3; ++s) EXPECT_EQ(g->AktuellesSpiel[2].Stuermer[s], strikerOf(c.away, s)) << c.what;
    }
}

}  // namespace
}  // namespace frb
