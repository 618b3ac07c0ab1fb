/*
 * Tests for the domestic cup: choosing the 32-club field, drawing each round's ties and their home
 * sides, playing or computing results, and the plan and result views. Each test builds a state
 * with makeCupState and calls the cup functions in the order a season runs them: Pokalteams or
 * nextSeasonCupField, then PokalAuslosung, then spielen, ergebnisseLaden, ergebnisseAktivieren and
 * ergebnisseWeiter for each round. Random draws come from the fixture's rng(), which a test either
 * seeds, to sweep many outcomes, or scripts with exact numbers, to force particular picks. The
 * helpers below shape the field and count its members.
 */
#include <gtest/gtest.h>

#include <set>

#include "CupFixture.h"
#include "cups/Pokal.h"

namespace frb {
namespace {

using testing::makeCupState;
using testing::SeededRandom;
using testing::strikerOf;

// The scripted number that makes a pick Int(Rnd x 36) + 1 land on club c.
double pickOf(int c) { return (c - 0.5) / 36.0; }

// Counts the clubs in [from, to], both ends included, whose ImPokal mark is nonzero. The default 1
// to 36 covers the clubs the draw picks from.
int clubsIn(const GameState& g, int from = 1, int to = 36) {
    int n = 0;
    for (int c = from; c <= to; ++c) n += g.Teams[c].ImPokal != 0;
    return n;
}

// Only the given domestic clubs are in the cup, at round r.
void onlyIn(GameState& g, std::initializer_list<int> clubs, int r) {
    // Every club is cleared first so that only the listed ones stay marked, whatever makeCupState
    // left in place.
    for (int c = 1; c <= kClubCount; ++c) g.Teams[c].ImPokal = kFalse;
    for (int c : clubs) g.Teams[c].ImPokal = kTrue;
    g.PokalRunde = static_cast<Int16>(r);
}

// Each fixture derives from SeededRandom only to get rng(), which the tests seed or script.
class PokalField : public SeededRandom {};

// Sweeps four users, one at each end of both index ranges, with 40 seeds each. The field always
// holds all 18 clubs 1 to 18, so 14 of clubs 19 to 36 get in and 4 stay out. The user must be
// among them whatever the seed, and no club from 37 to 74 may get in.
TEST_F(PokalField, ThirtyTwoClubsNeverWithoutTheUser) {
    for (int user : {1, 19, 27, 36})
        for (std::uint64_t seed = 1; seed <= 40; ++seed) {
            rng().seed(seed);
            auto g = makeCupState(user);
            Pokalteams(*g);
            EXPECT_EQ(clubsIn(*g), 32);
            EXPECT_EQ(clubsIn(*g, 1, 18), 18);
            EXPECT_NE(g->Teams[user].ImPokal, 0) << "user " << user << " seed " << seed;
            EXPECT_EQ(clubsIn(*g, 37, 74), 0);
            EXPECT_EQ(g->PokalRunde, 1);
            EXPECT_EQ(g->PokalAbstand, 8);
        }
}

// Four scripted numbers remove four clubs. 0.99 lands on 36, 0.0 on 19 twice and 16.5/18 on 35, so
// the result shows stepping past the user, past a club already out, and wrapping from 36 to 19.
TEST_F(PokalField, PickOnTheUserOrAnOutClubStepsUpAndWrapsToNineteen) {
    auto g = makeCupState(36);
    // 36 is the user: steps to 19; 19 again: steps to 20; then 35 and 36 (user) -> 21.
    rng().script({0.99, 0.0, 0.0, 16.5 / 18});
    Pokalteams(*g);
    for (int c : {19, 20, 35, 21}) EXPECT_EQ(g->Teams[c].ImPokal, 0) << c;
    EXPECT_NE(g->Teams[36].ImPokal, 0);
}

class PokalDraw : public SeededRandom {};

// Each case puts exactly two clubs into the final (round 5), so one tie decides the sides.
// noLeague clears a club's Liga to cover clubs that play in no league.
TEST_F(PokalDraw, SidesByLeague) {
    struct Case {
        const char* what;
        int first, second;  // drawn order
        int noLeague;       // a domestic club playing in no league, 0 for none
        bool league;
        int home, away;
    };
    const Case cases[] = {
        {"first league drawn at home against second plays away", 3, 25, 0, true, 25, 3},
        {"second league at home keeps it", 25, 3, 0, true, 25, 3},
        {"same league keeps the drawn order", 7, 3, 0, true, 7, 3},
        {"no league: higher index at home", 30, 8, 30, true, 30, 8},
        {"no league: lower index drawn at home gives way", 8, 30, 30, true, 30, 8},
        {"second league against no league: higher index at home", 20, 30, 30, true, 30, 20},
        {"league off keeps the drawn order", 3, 25, 0, false, 3, 25},
    };
    // Club 5 is the user but is left out of the field, so these draws never involve him.
    for (const Case& c : cases) {
        auto g = makeCupState(5);
        g->LigaAktiv = c.league ? kTrue : kFalse;
        if (c.noLeague) g->Teams[c.noLeague].Liga = 0;
        onlyIn(*g, {c.first, c.second}, 5);
        // pickOf(first) then pickOf(second) fixes the drawn order before the side rules are
        // applied.
        rng().script({pickOf(c.first), pickOf(c.second)});
        PokalAuslosung(*g);
        EXPECT_EQ(g->PokalPaarungen[1][1], c.home) << c.what;
        EXPECT_EQ(g->PokalPaarungen[1][2], c.away) << c.what;
        EXPECT_EQ(g->PokalAusgelost, kTrue) << c.what;
        // PokalNeueAuslosung stays false because the user is not in the field.
        EXPECT_EQ(g->PokalNeueAuslosung, kFalse) << c.what << ": the user is out";
    }
}

// Round 4 has two ties and four clubs, with the user 5 among them. The user's tie is drawn first
// and goes in tie 1.
TEST_F(PokalDraw, UsersOpponentByFreshPicksAndUserMayPlayAway) {
    auto g = makeCupState(5);
    onlyIn(*g, {5, 6, 20, 21}, 4);
    // Picks on the user himself and on club 9 (out) are thrown away: stepping
    // would have found 6, a fresh pick finds 20. Then tie 2 from 6 and 21.
    rng().script({pickOf(5), pickOf(9), pickOf(20), pickOf(6), pickOf(6)});
    // Tie 2 is drawn from pickOf(6) twice. The second 6 is already taken, so the pick steps up
    // past the clubs that are out and lands on 21.
    PokalAuslosung(*g);
    EXPECT_EQ(g->PokalPaarungen[1][1], 20) << "the second-league club plays at home";
    EXPECT_EQ(g->PokalPaarungen[1][2], 5);
    EXPECT_EQ(g->PokalPaarungen[2][1], 21);
    EXPECT_EQ(g->PokalPaarungen[2][2], 6);
    // PokalNeueAuslosung is set because the user is in the field.
    EXPECT_EQ(g->PokalNeueAuslosung, kTrue);
    // With the league rule off, the same field redrawn keeps the drawn order, so the user stays at
    // home.
    g->LigaAktiv = kFalse;
    rng().script({pickOf(20), pickOf(6), pickOf(21)});
    PokalAuslosung(*g);
    EXPECT_EQ(g->PokalPaarungen[1][1], 5) << "league off: the user at home";
}

// The second pick on 36 is taken, so it steps past 36, wraps to 1 and finds 2, the next club in
// the field.
TEST_F(PokalDraw, StepsUpAndWrapsFromThirtySixToOne) {
    auto g = makeCupState(5);
    g->LigaAktiv = kFalse;
    onlyIn(*g, {2, 36}, 5);
    rng().script({pickOf(36), pickOf(36)});
    PokalAuslosung(*g);
    EXPECT_EQ(g->PokalPaarungen[1][1], 36);
    EXPECT_EQ(g->PokalPaarungen[1][2], 2);
}

// A field the round cannot be drawn from ends the cup for the season; the
// remaining cup days pass with nothing booked.
TEST_F(PokalDraw, BrokenFieldEndsTheCupAndTheDaysStillPass) {
    struct Case { const char* what; std::vector<int> clubs; int round; };
    std::vector<int> fifteen;
    for (int c = 1; c <= 15; ++c) fifteen.push_back(c);
    const Case cases[] = {{"the user alone", {5}, 1}, {"15 clubs for 8 ties", fifteen, 2}, {"nobody", {}, 3}};
    for (const Case& c : cases) {
        auto g = makeCupState(5);
        for (int k = 1; k <= kClubCount; ++k) g->Teams[k].ImPokal = kFalse;
        for (int k : c.clubs) g->Teams[k].ImPokal = kTrue;
        g->PokalRunde = static_cast<Int16>(c.round);
        g->Spieltagstore[1][1] = 7;
        PokalAuslosung(*g);
        EXPECT_EQ(g->PokalBeendet, kTrue) << c.what;
        EXPECT_EQ(g->PokalAusgelost, kFalse) << c.what;
        EXPECT_EQ(clubsIn(*g, 1, 74), 0) << c.what;
        // takeAbortNotice reports the abort once and then clears it, so a second call returns
        // false.
        EXPECT_TRUE(pokal::takeAbortNotice(*g)) << c.what;
        EXPECT_FALSE(pokal::takeAbortNotice(*g)) << c.what << ": told once";
        // The remaining days pass one by one, and two surplus ones too: the
        // cup stands at most at "over" (6), a round any save can hold.
        for (int day = c.round; day <= 7; ++day) {
            // Each passing day must still move the calendar on by exactly one, even though spielen
            // has no match to hand over.
            const int pos = g->SaisonkalenderPosition;
            g->PokalRundeAktiv = kTrue;
            EXPECT_FALSE(pokal::spielen(*g)) << c.what;
            EXPECT_EQ(g->SaisonkalenderPosition, pos + 1);
            pokal::ergebnisseLaden(*g);
            pokal::ergebnisseAktivieren(*g);
            EXPECT_TRUE(pokal::ergebnisAnzeige(*g).rows.empty()) << c.what;
            pokal::ergebnisseWeiter(*g);
        }
        // Whatever round the cup broke in, the extra days leave PokalRunde at 6, not beyond.
        EXPECT_EQ(g->PokalRunde, 6) << c.what;
        EXPECT_EQ(g->Spieltagstore[1][1], 7) << c.what << ": nothing computed";
        // No result table row is written for any round, so the views stay empty.
        for (int r = 1; r <= 5; ++r) EXPECT_EQ(g->PokalHeimteams[r][1], "") << c.what;
        for (int k = 1; k <= kClubCount; ++k) EXPECT_EQ(g->Teams[k].Pokalsieger, 0) << c.what;
    }
}

class PokalRound : public SeededRandom {};

// The user is away in the final and his played score 3:1 (home first) is taken as it is. drawCount
// stays unchanged, which proves no random number was used for it.
TEST_F(PokalRound, UserAwayInTieOneTakesThePlayedScore) {
    auto g = makeCupState(5);
    onlyIn(*g, {5, 20}, 5);
    g->PokalPaarungen[1][1] = 20, g->PokalPaarungen[1][2] = 5;
    g->PokalAusgelost = kTrue;
    g->ErgebnisTore1 = 3, g->ErgebnisTore2 = 1;
    // The losing user holds CPokalStartrecht. This shows the European place still goes to the
    // winner when the loser has one.
    g->Teams[5].CPokalStartrecht = kTrue;
    const auto before = rng().drawCount();
    pokal::ErgebnisseBerechnen(*g);
    EXPECT_EQ(rng().drawCount(), before) << "nothing to compute";
    EXPECT_EQ(g->Spieltagstore[1][1], 3);
    EXPECT_EQ(g->Spieltagstore[1][2], 1);
    // The final's result goes to row 1 of round 5 in the tables, stored under the home club's
    // name.
    EXPECT_EQ(g->PokalHeimteams[5][1], "Klub 20");
    EXPECT_EQ(g->PokalHeimtore[5][1], 3);
    EXPECT_EQ(g->PokalGasttore[5][1], 1);
    EXPECT_NE(g->Teams[20].ImPokal, 0);
    EXPECT_EQ(g->Teams[5].ImPokal, 0);
    EXPECT_EQ(g->Teams[20].Pokalsieger, kTrue);
    EXPECT_EQ(g->Teams[20].EPokalStartrecht, kTrue);
    EXPECT_EQ(g->Teams[5].EPokalStartrecht, 0);
    EXPECT_EQ(g->PokalBeendet, kTrue);
}

// Run twice: when the winner 3 already holds a Champions place (CPokalStartrecht), its European
// cup place passes to the runner-up 8 instead.
TEST_F(PokalRound, FinalsEuropeanPlaceGoesToTheRunnerUpWhenTheWinnerPlaysTheChampionsLeague) {
    for (bool winnerInChampions : {false, true}) {
        auto g = makeCupState(30);  // the user is out
        onlyIn(*g, {3, 8}, 5);
        g->PokalPaarungen[1][1] = 3, g->PokalPaarungen[1][2] = 8;
        g->PokalAusgelost = kTrue;
        g->ChanceNum = 1;
        g->Teams[3].CPokalStartrecht = winnerInChampions ? kTrue : kFalse;
        // These values would give 0:9 if used. The expected 1:0 shows that tie 1 without the user
        // is computed.
        g->ErgebnisTore1 = 0, g->ErgebnisTore2 = 9;  // ignored: tie 1 is computed
        // Home scores, away misses.
        rng().script({0.9, 0.9, 0.1, 0.9, 0.1, 0.9});
        pokal::ErgebnisseBerechnen(*g);
        EXPECT_EQ(g->Spieltagstore[1][1], 1);
        EXPECT_EQ(g->Spieltagstore[1][2], 0);
        EXPECT_EQ(g->Teams[3].Pokalsieger, kTrue);
        EXPECT_EQ(g->Teams[3].EPokalStartrecht, winnerInChampions ? 0 : kTrue);
        EXPECT_EQ(g->Teams[8].EPokalStartrecht, winnerInChampions ? kTrue : 0);
        // The single goal is credited to the first striker of club 3 in Pokaltore.
        EXPECT_EQ(g->Spielerliste[strikerOf(3, 1)].Pokaltore, 1);
    }
}

// A level 2:2 entered for the user's tie is settled by a further draw. With the one scripted
// number 0.8 the away club gets the extra goal, giving 2:3.
TEST_F(PokalRound, LevelUserScoreIsDecidedLikeAComputedTie) {
    auto g = makeCupState(5);
    onlyIn(*g, {5, 20}, 5);
    g->PokalPaarungen[1][1] = 5, g->PokalPaarungen[1][2] = 20;
    g->PokalAusgelost = kTrue;
    g->ErgebnisTore1 = 2, g->ErgebnisTore2 = 2;
    rng().script({0.8});
    pokal::ErgebnisseBerechnen(*g);
    EXPECT_EQ(g->PokalHeimtore[5][1], 2);
    EXPECT_EQ(g->PokalGasttore[5][1], 3);
    EXPECT_EQ(clubsIn(*g, 1, 74), 1);
    EXPECT_EQ(g->Teams[20].Pokalsieger, kTrue);
    EXPECT_EQ(g->Teams[5].Pokalsieger, 0);
}

// Whole cups: every draw finds exactly twice its ties, places each once
// with the user in tie 1, and the final leaves one winner.
TEST_F(PokalRound, WholeCupsOverManySeeds) {
    // 200 seeds. user = 1 + seed % 36 cycles through every domestic club, and ChanceNum cycles 0,
    // 1, 2.
    for (std::uint64_t seed = 1; seed <= 200; ++seed) {
        rng().seed(seed);
        const int user = 1 + static_cast<int>(seed % 36);
        auto g = makeCupState(user);
        g->ChanceNum = static_cast<Int16>(seed % 3);
        Pokalteams(*g);
        int lastUserRound = 0;
        for (int r = 1; r <= 5; ++r) {
            const int n = pokal::tieCount(r);
            // Before each draw the field must hold exactly twice the round's tieCount, which tests
            // that each round halves it.
            ASSERT_EQ(clubsIn(*g), 2 * n) << "seed " << seed << " round " << r;
            PokalAuslosung(*g);
            ASSERT_EQ(g->PokalAusgelost, kTrue);
            std::set<int> placed;
            for (int t = 1; t <= n; ++t)
                for (int s = 1; s <= 2; ++s) {
                    const int c = g->PokalPaarungen[t][s];
                    EXPECT_NE(g->Teams[c].ImPokal, 0);
                    EXPECT_TRUE(placed.insert(c).second) << "seed " << seed << " club " << c << " twice";
                }
            const bool userIn = g->Teams[user].ImPokal != 0;
            if (userIn) {
                lastUserRound = r;
                EXPECT_TRUE(g->PokalPaarungen[1][1] == user || g->PokalPaarungen[1][2] == user) << seed;
                g->PokalRundeAktiv = kTrue;
                ASSERT_TRUE(pokal::spielen(*g));
                // The user's result alternates with seed + r. ErgebnisTore1 is the home side's
                // goals, so when the user wins at home, or loses away, the home side gets 2.
                const bool userWins = (seed + r) % 2 == 0;
                const bool userHome = g->EigeneSeite == 1;
                g->ErgebnisTore1 = static_cast<Int16>(userWins == userHome ? 2 : 1);
                g->ErgebnisTore2 = static_cast<Int16>(userWins == userHome ? 1 : 2);
            }
            pokal::ergebnisseLaden(*g);
            pokal::ergebnisseAktivieren(*g);
            // No tie may end level after the results are activated.
            for (int t = 1; t <= n; ++t) EXPECT_NE(g->PokalHeimtore[r][t], g->PokalGasttore[r][t]);
            pokal::ergebnisseWeiter(*g);
        }
        EXPECT_EQ(g->PokalRunde, 6);
        EXPECT_EQ(g->PokalBeendet, kTrue);
        // The winner is read from the final's stored score. Afterwards that club alone keeps both
        // ImPokal and Pokalsieger.
        const int winner = g->PokalHeimtore[5][1] > g->PokalGasttore[5][1] ? g->PokalPaarungen[1][1]
                                                                            : g->PokalPaarungen[1][2];
        for (int c = 1; c <= kClubCount; ++c) {
            EXPECT_EQ(g->Teams[c].Pokalsieger != 0, c == winner) << "seed " << seed << " club " << c;
            EXPECT_EQ(g->Teams[c].ImPokal != 0, c == winner);
        }
        // The user is always in round 1, so he must have played at least once.
        EXPECT_GE(lastUserRound, 1);
    }
}

// Seventeen clubs enter round 2, where 16 are needed. Every entered score is 1:0 to the home side,
// and the spare club must be gone by the final so that one winner and one European place remain.
TEST_F(PokalRound, SpareClubsOfADamagedFieldLoseTheirMarkAtTheFinal) {
    auto g = makeCupState(5);
    for (int c = 1; c <= 17; ++c) g->Teams[c].ImPokal = kTrue;
    g->PokalRunde = 2;
    for (int r = 2; r <= 5; ++r) {
        PokalAuslosung(*g);
        ASSERT_EQ(g->PokalAusgelost, kTrue) << r;
        g->ErgebnisTore1 = 1, g->ErgebnisTore2 = 0;
        pokal::ergebnisseLaden(*g);
        pokal::ergebnisseAktivieren(*g);
        pokal::ergebnisseWeiter(*g);
    }
    EXPECT_EQ(clubsIn(*g, 1, 74), 1);
    int winners = 0, places = 0;
    for (int c = 1; c <= kClubCount; ++c) winners += g->Teams[c].Pokalsieger != 0, places += g->Teams[c].EPokalStartrecht != 0;
    EXPECT_EQ(winners, 1);
    EXPECT_EQ(places, 1);
}

// Starts from a finished cup with leftovers in the result tables. nextSeasonCupField must clear
// them, reset the round, the date and the end flag, choose a new field of 32 and draw round 1 with
// the user 20 in tie 1.
TEST_F(PokalRound, NextSeasonRestartsTheCupAndDrawsRoundOne) {
    auto g = makeCupState(20);
    onlyIn(*g, {7}, 6);
    g->Teams[7].Pokalsieger = kTrue;
    g->PokalBeendet = kTrue;
    g->PokalHeimteams[3][2] = "Alt";
    g->PokalGasttore[5][1] = 4;
    nextSeasonCupField(*g);
    EXPECT_EQ(g->Teams[7].Pokalsieger, 0);
    EXPECT_EQ(g->PokalHeimteams[3][2], "");
    EXPECT_EQ(g->PokalGasttore[5][1], 0);
    EXPECT_EQ(g->PokalRunde, 1);
    EXPECT_EQ(g->PokalTermin, 1);
    EXPECT_EQ(g->PokalBeendet, 0);
    EXPECT_EQ(clubsIn(*g), 32);
    EXPECT_EQ(g->PokalAusgelost, kTrue);
    EXPECT_EQ(g->PokalPaarungen[1][1] == 20 || g->PokalPaarungen[1][2] == 20, true);
}

// Round 1 has 16 ties, shown 8 at a time. Clubs 17 to 24 are the away sides of ties 1 to 8. Their
// motivations test the mood picture thresholds: below 10 gives 1, 10 to 39 gives 2, 40 to 59 gives
// 3, 60 to 89 gives 4, and 90 or more gives 5.
TEST(PokalPlan, CurrentRoundHalvesStrengthAndMood) {
    auto g = makeCupState(5);
    g->PokalRunde = 1;
    g->PokalAusgelost = kTrue;
    g->PokalRundeAktiv = kTrue;
    g->PokalNeueAuslosung = kTrue;
    for (int t = 1; t <= 16; ++t) g->PokalPaarungen[t][1] = static_cast<Int16>(t), g->PokalPaarungen[t][2] = static_cast<Int16>(t + 16);
    g->Teams[1].Offensive = 6.5;
    struct Mood { int motivation, picture; };
    const Mood moods[] = {{9, 1}, {10, 2}, {39, 2}, {40, 3}, {59, 3}, {60, 4}, {89, 4}, {90, 5}};
    for (int i = 0; i < 8; ++i) g->Teams[17 + i].Motivation = static_cast<Int16>(moods[i].motivation);
    pokal::planLaden(*g);
    // planLaden clears the new-draw flag once the plan has been opened.
    EXPECT_EQ(g->PokalNeueAuslosung, 0);
    cup::View v = pokal::planAnzeige(*g);
    EXPECT_EQ(v.title, "Pokal 1. Runde");
    ASSERT_EQ(v.rows.size(), 8u);
    EXPECT_EQ(v.rows[0].home, "Klub 1");
    EXPECT_EQ(v.rows[0].info1, "Off: 6.5  Def: 5");
    EXPECT_TRUE(v.rows[0].homeBold && v.rows[0].awayBold && !v.rows[0].showScore);
    for (int i = 0; i < 8; ++i) EXPECT_EQ(v.rows[i].mood2, moods[i].picture) << moods[i].motivation;
    EXPECT_TRUE(v.halfButton && v.play && !v.back && !v.forward);
    // Switching halves shows ties 9 to 16, so row 0 is club 9 and row 7's away side is club 16 +
    // 16 = 32. A second switch returns to the first half.
    pokal::haelfteWechseln(*g);
    v = pokal::planAnzeige(*g);
    EXPECT_EQ(v.rows[0].home, "Klub 9");
    EXPECT_EQ(v.rows[7].away, "Klub 32");
    pokal::haelfteWechseln(*g);
    EXPECT_EQ(pokal::planAnzeige(*g).rows[0].home, "Klub 1");
    g->PokalRundeAktiv = kFalse;
    EXPECT_FALSE(pokal::planAnzeige(*g).play) << "opened from the hub's button on another day";
}

// Result tables are filled for all five rounds. At tie t, odd ties end 2:1 and even ties 0:1.
TEST(PokalPlan, BrowsingPastRoundsAndTheFinishedCup) {
    auto g = makeCupState(5);
    for (int r = 1; r <= 5; ++r)
        for (int t = 1; t <= pokal::tieCount(r); ++t) {
            g->PokalHeimteams[r][t] = "H" + std::to_string(r) + "." + std::to_string(t);
            g->PokalGastteams[r][t] = "G" + std::to_string(r) + "." + std::to_string(t);
            g->PokalHeimtore[r][t] = static_cast<Int16>(t % 2 ? 2 : 0);
            g->PokalGasttore[r][t] = 1;
        }
    g->PokalRunde = 3;
    pokal::planLaden(*g);
    pokal::haelfteWechseln(*g);
    cup::View v = pokal::planAnzeige(*g);
    // Round 3 has 4 ties, which fit one page, so there is no half button. Back is offered but
    // forward is not, because round 3 is the current round.
    EXPECT_EQ(v.rows.size(), 4u);
    EXPECT_FALSE(v.halfButton);
    EXPECT_TRUE(v.back && !v.forward);
    pokal::planBlaettern(*g, -1);
    pokal::planBlaettern(*g, -1);
    v = pokal::planAnzeige(*g);
    EXPECT_EQ(v.title, "Pokal 1. Runde");
    ASSERT_EQ(v.rows.size(), 8u);
    // The second half chosen in round 3 is still in effect after browsing back, so row 0 of round
    // 1 is tie 9.
    EXPECT_EQ(v.rows[0].home, "H1.9") << "the half survives browsing";
    EXPECT_TRUE(v.rows[0].homeBold && !v.rows[0].awayBold) << "2:1 - the away club lost";
    EXPECT_TRUE(!v.rows[1].homeBold && v.rows[1].awayBold) << "0:1 - the home club lost";
    // Scores of past rounds show without the leading blank and without the strength info line.
    EXPECT_EQ(v.rows[0].goals1, "2");
    EXPECT_EQ(v.rows[0].info1, "");
    EXPECT_TRUE(!v.back && v.forward && v.halfButton);
    // Browsing is clamped: below round 1 it stays at 1, and forward stops at the current round 3.
    pokal::planBlaettern(*g, -1);
    EXPECT_EQ(g->PokalplanRunde, 1);
    for (int i = 0; i < 5; ++i) pokal::planBlaettern(*g, +1);
    EXPECT_EQ(g->PokalplanRunde, 3);

    // With the cup over (round 6), the plan opens on the final, round 5, and cannot browse past
    // it.
    g->PokalRunde = 6;
    pokal::planLaden(*g);
    v = pokal::planAnzeige(*g);
    EXPECT_EQ(g->PokalplanRunde, 5);
    EXPECT_EQ(v.title, "Pokal Finale");
    ASSERT_EQ(v.rows.size(), 1u);
    EXPECT_EQ(v.rows[0].home, "H5.1");
    EXPECT_TRUE(v.back && !v.forward && !v.play && !v.halfButton);
    pokal::planBlaettern(*g, +1);
    EXPECT_EQ(g->PokalplanRunde, 5);
}

// Every tie ends 3:1 at home, so in each row the home side is bold. Goal texts carry a leading
// blank, unlike the past-round plan.
TEST(PokalResults, RowsWithWinnersBoldAndGoalsWithABlank) {
    auto g = makeCupState(5);
    g->PokalRunde = 1;
    g->PokalAusgelost = kTrue;
    for (int t = 1; t <= 16; ++t) {
        g->PokalPaarungen[t][1] = static_cast<Int16>(t), g->PokalPaarungen[t][2] = static_cast<Int16>(t + 16);
        g->Spieltagstore[t][1] = 3, g->Spieltagstore[t][2] = 1;
        g->Teams[t].ImPokal = kTrue;
    }
    pokal::ergebnisseLaden(*g);
    cup::View v = pokal::ergebnisAnzeige(*g);
    ASSERT_EQ(v.rows.size(), 8u);
    EXPECT_TRUE(v.halfButton);
    EXPECT_TRUE(v.rows[0].homeBold && !v.rows[0].awayBold);
    EXPECT_EQ(v.rows[0].goals1, " 3");
    EXPECT_EQ(v.rows[0].goals2, " 1");
    pokal::haelfteWechseln(*g);
    // After the switch, row 0 is tie 9, whose away club is 9 + 16 = 25.
    EXPECT_EQ(pokal::ergebnisAnzeige(*g).rows[0].away, "Klub 25");
    g->PokalRunde = 5;
    v = pokal::ergebnisAnzeige(*g);
    EXPECT_EQ(v.rows.size(), 1u);
    EXPECT_FALSE(v.halfButton);
    EXPECT_EQ(v.title, "Pokal Finale");
}

// The user is away in tie 1, so spielen hands the match over: the calendar moves on one,
// EigeneSeite is 2, AktuellesSpiel[1] is the home opponent and Wettbewerb is 2.
TEST(PokalPlay, SpielenHandsOverTieOneOrGoesStraightToTheResults) {
    auto g = makeCupState(5);
    onlyIn(*g, {5, 20, 3, 4}, 4);
    g->PokalAusgelost = kTrue;
    g->PokalPaarungen[1][1] = 20, g->PokalPaarungen[1][2] = 5;
    g->PokalPaarungen[2][1] = 3, g->PokalPaarungen[2][2] = 4;
    g->SaisonkalenderPosition = 10;
    EXPECT_TRUE(pokal::spielen(*g));
    EXPECT_EQ(g->SaisonkalenderPosition, 11);
    EXPECT_EQ(g->EigeneSeite, 2);
    EXPECT_EQ(g->AktuellesSpiel[1].Name, "Klub 20");
    EXPECT_EQ(g->Wettbewerb, 2);
    // In the cup but not in tie 1 (damaged): no match today.
    g->PokalPaarungen[1][2] = 6;
    // If the user is in the cup but missing from tie 1, or is out of the cup, spielen returns
    // false. Each call still moves the calendar on one, from 10 to 13.
    EXPECT_FALSE(pokal::spielen(*g));
    g->Teams[5].ImPokal = kFalse;
    g->PokalPaarungen[1][2] = 5;
    EXPECT_FALSE(pokal::spielen(*g));
    EXPECT_EQ(g->SaisonkalenderPosition, 13);
}

}  // namespace
}  // namespace frb
