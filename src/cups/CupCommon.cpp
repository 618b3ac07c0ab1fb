/*
 * Implements the knock-out helpers that the national cup, European cup and champions league share:
 * random deciding goals, motivation swings, two-leg settlement by aggregate and then away goals,
 * and the hand-over of tie 1 to the match, plus the plan screens' paging and page halves. Every
 * function works only on the GameState or Team values passed in.
 */
#include "cups/CupCommon.h"

#include <algorithm>
#include <cmath>

#include "base/Random.h"
#include "league/LigaText.h"
#include "match/Match.h"

namespace frb::cup {

namespace {
// Floors Rnd() scaled by times; callers test roll(2) + 1 == 1 to give the goal to the home side.
int roll(double times) { return static_cast<int>(std::floor(Rnd() * times)); }
}  // namespace

chance::GoalCounter cupGoalsOf(Competition c) {
    switch (c) {
        case Competition::Pokal: return &Spieler::Pokaltore;
        case Competition::EPokal: return &Spieler::EPokaltore;
        case Competition::CPokal: return &Spieler::CPokaltore;
    }
    // Reached only for a value outside the three listed competitions, which then counts in
    // Pokaltore.
    return &Spieler::Pokaltore;
}

void decideLevel(Int16& homeGoals, Int16& awayGoals) {
    if (homeGoals != awayGoals) return;
    if (roll(2) + 1 == 1)
        ++homeGoals;
    else
        ++awayGoals;
}

void knockoutMotivation(Team& home, Team& away, bool homeWon, int homeGoals, int awayGoals) {
    Team& winner = homeWon ? home : away;
    Team& loser = homeWon ? away : home;
    // Example: home 50, away 60, home wins 3:1 with Offensive 7 against 6: swing 15, home
    // 50+15+3-1 = 67, away 60-15+1-3 = 43.
    const int swing = 10 + (winner.Offensive > loser.Offensive ? 5 : 0);
    const int h = home.Motivation + (homeWon ? swing : -swing) + homeGoals - awayGoals;
    const int a = away.Motivation + (homeWon ? -swing : swing) + awayGoals - homeGoals;
    home.Motivation = static_cast<Int16>(std::clamp(h, 0, 100));
    away.Motivation = static_cast<Int16>(std::clamp(a, 0, 100));
}

LegOutcome settleSecondLeg(int h, int a, int firstHome, int firstAway) {
    const int homeTotal = h + firstAway;
    const int awayTotal = a + firstHome;
    // Example: first leg 2:1 (firstHome 2, firstAway 1), this leg 1:0: aggregate 2 against 2, then
    // firstAway 1 beats a 0, so the home club goes through.
    if (homeTotal != awayTotal) return homeTotal > awayTotal ? LegOutcome::HomeThrough : LegOutcome::AwayThrough;
    // Away goals: this leg's home club scored firstAway away, the away club a.
    if (firstAway != a) return firstAway > a ? LegOutcome::HomeThrough : LegOutcome::AwayThrough;
    return LegOutcome::Level;
}

LegOutcome settleTwoLegTie(Int16& h, Int16& a, int firstHome, int firstAway) {
    if (settleSecondLeg(h, a, firstHome, firstAway) == LegOutcome::Level) {
        if (roll(2) + 1 == 1)
            ++h;
        else
            ++a;
    }
    // The added goal leaves the aggregates one apart, so this second call never returns Level.
    return settleSecondLeg(h, a, firstHome, firstAway);
}

void handOverTie(GameState& g, int home, int away, int wettbewerb) {
    g.HeimNr = static_cast<Int16>(home);
    g.GastNr = static_cast<Int16>(away);
    // The stored side stays when the user's club is on neither side.
    int seite = g.EigeneSeite;
    if (g.EigenesTeam == home) seite = 1;
    if (g.EigenesTeam == away) seite = 2;
    handOver(g, home, away, seite, wettbewerb);
}

bool userInTieOne(const GameState& g, const Int16 (&pairings)[17][3]) {
    // Requiring EigenesTeam >= 1 stops a state with no own club (0) from matching empty slots that
    // hold 0.
    return g.EigenesTeam >= 1 && (pairings[1][1] == g.EigenesTeam || pairings[1][2] == g.EigenesTeam);
}

bool playCupDay(GameState& g, bool userIn, Int16 drawn, const Int16 (&pairings)[17][3], int wettbewerb) {
    // The day passes on every call, including when no user match follows.
    g.SaisonkalenderPosition = static_cast<Int16>(g.SaisonkalenderPosition + 1);
    if (!userIn || drawn == 0 || !userInTieOne(g, pairings)) return false;
    handOverTie(g, pairings[1][1], pairings[1][2], wettbewerb);
    return true;
}

Int16 pagedRound(int shown, int richtung, int first, int reached, int last) {
    int r = shown + richtung;
    if (richtung < 0 && r < first) r = first;
    if (richtung > 0) {
        if (r > reached) r = reached;
        // Example with first 1, reached 6, last 5 (a finished national cup): paging on from 5
        // gives 6, which is turned back to 5.
        if (r == last + 1) r = last;
    }
    return static_cast<Int16>(r);
}

}  // namespace frb::cup


namespace frb::cup {

std::pair<int, int> shownTies(int ties, bool firstHalf) {
    // Example: 16 ties give 1..8 and 9..16, 12 ties give 9..12 as the second half, and 8 or fewer
    // show 1..n for either half.
    if (ties > 8) return firstHalf ? std::pair{1, 8} : std::pair{9, std::min(ties, 16)};
    return {1, ties};
}

std::string strengthLine(const Team& t) {
    return "Off:" + league::blankLed(t.Offensive) + "  Def:" + league::blankLed(t.Defensive);
}

}  // namespace frb::cup
