#include "cups/CupCommon.h"

#include <algorithm>
#include <cmath>

#include "base/Random.h"
#include "league/LigaText.h"
#include "match/Match.h"

namespace frb::cup {

int tieCount(Competition c, int round) {
    static const int pokal[] = {16, 8, 4, 2, 1};
    static const int epokal[] = {16, 16, 8, 8, 4, 4, 2, 2, 1};
    static const int cpokal[] = {16, 16, 16, 16, 16, 16, 8, 8, 4, 4, 2, 2, 1};
    switch (c) {
        case Competition::Pokal: return round >= 1 && round <= 5 ? pokal[round - 1] : 0;
        case Competition::EPokal: return round >= 1 && round <= 9 ? epokal[round - 1] : 0;
        case Competition::CPokal: return round >= 1 && round <= 13 ? cpokal[round - 1] : 0;
    }
    return 0;
}

namespace {
int roll(double times) { return static_cast<int>(std::floor(Rnd() * times)); }
}  // namespace

void drawChanceCounts(GameState& g, const Team& home, const Team& away, ChanceVariant v) {
    if (g.ChanceNum >= 1 && g.ChanceNum <= 5) {
        g.SimChancenHeim = g.ChanceNum;
        g.SimChancenGast = g.ChanceNum;
        return;
    }
    const int extra = v == ChanceVariant::AtLeastOne ? 1 : 0;
    int h = roll(home.Offensive) + extra;
    int a = roll(away.Offensive) + extra;
    if (home.Motivation > away.Motivation + 10) ++h;
    if (away.Motivation > home.Motivation + 10) ++a;
    if (g.HomeAd == 1) ++h;
    // A damaged rating must not turn into a negative or endless count.
    g.SimChancenHeim = static_cast<Int16>(std::clamp(h, 0, 1000));
    g.SimChancenGast = static_cast<Int16>(std::clamp(a, 0, 1000));
}

int slotOfRoll(int k) { return k == 0 ? 3 : (k <= 2 ? 2 : 1); }

void firstStrikers(const GameState& g, int club, Spielteam& side) {
    int slot = 1;
    for (int k = 1; k <= 3; ++k) side.Stuermer[k] = 0;
    for (int s = 1; s <= kStrikerCount && slot <= 3; ++s)
        if (g.Spielerliste[s].Teamnummer == club) side.Stuermer[slot++] = static_cast<Int16>(s);
}

CupGoals cupGoalsOf(Competition c) {
    switch (c) {
        case Competition::Pokal: return &Spieler::Pokaltore;
        case Competition::EPokal: return &Spieler::EPokaltore;
        case Competition::CPokal: return &Spieler::CPokaltore;
    }
    return &Spieler::Pokaltore;
}

int playChances(GameState& g, int chances, const Team& attack, const Team& defence, const Spielteam& side,
                CupGoals cupGoals) {
    int goals = 0;
    for (int c = 0; c < chances; ++c) {
        const int shooter = side.Stuermer[slotOfRoll(roll(6))];
        Spieler* s = shooter >= 1 && shooter <= kStrikerCount ? &g.Spielerliste[shooter] : nullptr;
        if (s) countUp(s->Chancen);
        g.AngriffsWert = attack.Offensive * 10 * Rnd();
        g.AbwehrWert = defence.Defensive * 10 * Rnd();
        const bool goal = g.AngriffsWert > g.AbwehrWert;
        if (goal) ++goals;
        if (!s) continue;  // a club short of strikers still has its chance
        if (goal) {
            countUp(s->Gesamttore);
            countUp(s->*cupGoals);
        }
        s->Trefferquote = static_cast<double>(s->Gesamttore) / s->Chancen;
    }
    return goals;
}

void computeTie(GameState& g, int home, int away, ChanceVariant v, CupGoals cupGoals, Int16& homeGoals,
                Int16& awayGoals) {
    homeGoals = 0;
    awayGoals = 0;
    const Team& h = g.Teams[home];
    const Team& a = g.Teams[away];
    drawChanceCounts(g, h, a, v);
    firstStrikers(g, home, g.AktuellesSpiel[1]);
    firstStrikers(g, away, g.AktuellesSpiel[2]);
    homeGoals = static_cast<Int16>(playChances(g, g.SimChancenHeim, h, a, g.AktuellesSpiel[1], cupGoals));
    awayGoals = static_cast<Int16>(playChances(g, g.SimChancenGast, a, h, g.AktuellesSpiel[2], cupGoals));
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
    const int swing = 10 + (winner.Offensive > loser.Offensive ? 5 : 0);
    const int h = home.Motivation + (homeWon ? swing : -swing) + homeGoals - awayGoals;
    const int a = away.Motivation + (homeWon ? -swing : swing) + awayGoals - homeGoals;
    home.Motivation = static_cast<Int16>(std::clamp(h, 0, 100));
    away.Motivation = static_cast<Int16>(std::clamp(a, 0, 100));
}

LegOutcome settleSecondLeg(int h, int a, int firstHome, int firstAway) {
    const int homeTotal = h + firstAway;
    const int awayTotal = a + firstHome;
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
    return settleSecondLeg(h, a, firstHome, firstAway);
}

void handOverTie(GameState& g, int home, int away, int wettbewerb) {
    g.HeimNr = static_cast<Int16>(home);
    g.GastNr = static_cast<Int16>(away);
    int seite = g.EigeneSeite;
    if (g.EigenesTeam == home) seite = 1;
    if (g.EigenesTeam == away) seite = 2;
    handOver(g, home, away, seite, wettbewerb);
}

bool userInTieOne(const GameState& g, const Int16 (&pairings)[17][3]) {
    return g.EigenesTeam >= 1 && (pairings[1][1] == g.EigenesTeam || pairings[1][2] == g.EigenesTeam);
}

bool playCupDay(GameState& g, bool userIn, Int16 drawn, const Int16 (&pairings)[17][3], int wettbewerb) {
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
        if (r == last + 1) r = last;
    }
    return static_cast<Int16>(r);
}

}  // namespace frb::cup


namespace frb::cup {

std::pair<int, int> shownTies(int ties, bool firstHalf) {
    if (ties > 8) return firstHalf ? std::pair{1, 8} : std::pair{9, std::min(ties, 16)};
    return {1, ties};
}

std::string strengthLine(const Team& t) {
    return "Off:" + league::blankLed(t.Offensive) + "  Def:" + league::blankLed(t.Defensive);
}

}  // namespace frb::cup
