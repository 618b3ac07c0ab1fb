#include "cups/EPokal.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "base/Random.h"
#include "league/LigaText.h"
#include "state/Competitions.h"

namespace frb {

namespace {

constexpr int kForeignFrom = 37;

bool valid(int c) { return c >= 1 && c <= kClubCount; }
bool inCup(const GameState& g, int c) { return valid(c) && g.Teams[c].ImEPokal != 0; }
bool inChampions(const GameState& g, int c) { return valid(c) && g.Teams[c].ImCPokal != 0; }
bool userIn(const GameState& g) { return inCup(g, g.EigenesTeam); }
bool championsOn(const GameState& g) { return g.CPokalAktiv == kTrue; }
int pick(int n) { return static_cast<int>(std::floor(Rnd() * n)); }

void enter(GameState& g, int c) { g.Teams[c].ImEPokal = kTrue; }

// The first club of 1..74 in index order that qualifies; 0 at the end of
// the table without one.
template <class Eligible>
int firstClub(const GameState& g, Eligible ok) {
    for (int c = 1; c <= kClubCount; ++c)
        if (ok(g.Teams[c], c)) return c;
    return 0;
}

// The first eligible club from j stepping by `step` (-1 down, +1 up),
// wrapping between 1 and 74; one pass at most, 0 when it finds none.
template <class Eligible>
int stepFrom(int j, int step, Eligible ok) {
    for (int n = 0; n < kClubCount; ++n) {
        if (ok(j)) return j;
        j += step;
        if (j < 1) j = kClubCount;
        if (j > kClubCount) j = 1;
    }
    return 0;
}

// Foreign clubs 37..74 in neither competition join while the count stays
// below the limit: 8 with the champions league on, 32 with it off.
void foreignPlaces(GameState& g, int count) {
    const int limit = championsOn(g) ? 8 : 32;
    for (int c = kForeignFrom; c <= kClubCount && count < limit; ++c) {
        if (inCup(g, c) || inChampions(g, c)) continue;
        enter(g, c);
        ++count;
    }
}

// Domestic places by order of index, as the set-up makes them without
// season-end flags: with the champions league on, EPokalPlaetze league-1
// clubs in neither competition; with it off, one fewer and then the user's
// club (when it plays league 1 and is not in yet) or the next such club.
// Returns the places given.
int domesticByIndex(GameState& g) {
    int given = 0;
    auto place = [&](auto ok) {
        const int c = firstClub(g, ok);
        if (c == 0) return;  // the table has no more such clubs: the place stays empty
        enter(g, c);
        ++given;
    };
    auto leagueOneFree = [&g](const Team& t, int c) { return t.Liga == 1 && !inCup(g, c) && !inChampions(g, c); };
    auto leagueOneOut = [&g](const Team& t, int c) { return t.Liga == 1 && !inCup(g, c); };
    if (championsOn(g)) {
        for (int i = 0; i < g.EPokalPlaetze; ++i) place(leagueOneFree);
        return given;
    }
    for (int i = 0; i + 1 < g.EPokalPlaetze; ++i) place(leagueOneOut);
    if (g.EigeneLiga == 1 && valid(g.EigenesTeam) && !inCup(g, g.EigenesTeam)) {
        enter(g, g.EigenesTeam);
        ++given;
    } else {
        place(leagueOneOut);
    }
    return given;
}

void clearField(GameState& g) {
    for (int c = 1; c <= kClubCount; ++c) g.Teams[c].ImEPokal = kFalse;
    if (g.LigaAktiv == 0) {
        g.EigeneLiga = 1;
        g.EPokalPlaetze = 3;
    }
}

void setLegs(GameState& g) {
    g.EPokalRunde = static_cast<Int16>(epokal::firstLeg(g));
    // The cup waits for the group thirds with its draw held.
    if (championsOn(g)) g.EPokalAusgelost = kTrue;
    g.EPokalAbstand = static_cast<Int16>(g.SaisonkalenderLaenge / 9);
}

void clearPairings(GameState& g) {
    for (auto& tie : g.EPokalPaarungen) tie[1] = tie[2] = 0;
}

void endCup(GameState& g) {
    for (int c = 1; c <= kClubCount; ++c) g.Teams[c].ImEPokal = kFalse;
    clearPairings(g);
    g.EPokalBeendet = kTrue;
    g.euroAbortNotice = true;
}

bool pairingsValid(const GameState& g, int n) {
    for (int t = 1; t <= n; ++t)
        if (!valid(g.EPokalPaarungen[t][1]) || !valid(g.EPokalPaarungen[t][2])) return false;
    return true;
}

// The second leg of the ties just played: the same ties, sides exchanged.
// A leg already exchanged (its home club was the first leg's away club)
// keeps its sides, so a repeated draw of the same leg cannot turn them back.
void exchangeSides(GameState& g, int n) {
    const int first = g.EPokalRunde - 1;
    for (int t = 1; t <= n; ++t) {
        Int16(&tie)[3] = g.EPokalPaarungen[t];
        const std::string& home = g.Teams[tie[1]].Name;
        const std::string& away = g.Teams[tie[2]].Name;
        const bool done = home != away && home == g.EPokalGastteams[first][t] && away == g.EPokalHeimteams[first][t];
        if (!done) {
            g.EPokalPaarungen[0][1] = tie[1];
            tie[1] = tie[2];
            tie[2] = g.EPokalPaarungen[0][1];
        }
        g.Teams[tie[1]].EPokalGelost = kTrue;
        g.Teams[tie[2]].EPokalGelost = kTrue;
    }
}

// A first leg (or the final): the user in tie 1 on the coin's side against
// a club sought downward from a foreign club 39..74; every further tie a
// first pick stepping down on the coin's side and a second stepping up.
bool newDraw(GameState& g, int n, int coin) {
    int clubs = 0;
    for (int c = 1; c <= kClubCount; ++c) clubs += inCup(g, c) ? 1 : 0;
    if (clubs < 2 * n) return false;
    const int own = coin == 0 ? 1 : 2, other = 3 - own;
    auto free = [&g](int c) { return inCup(g, c) && g.Teams[c].EPokalGelost == 0; };
    auto place = [&g](int t, int side, int c) {
        g.EPokalPaarungen[t][side] = static_cast<Int16>(c);
        g.Teams[c].EPokalGelost = kTrue;
    };
    int t = 1;
    if (userIn(g)) {
        place(1, own, g.EigenesTeam);
        Randomize();
        const int l = stepFrom(pick(36) + 39, -1, free);
        if (l == 0) return false;  // cannot happen with the clubs counted above
        place(1, other, l);
        t = 2;
    }
    for (; t <= n; ++t) {
        Randomize();
        const int h = stepFrom(pick(kClubCount) + 1, -1, free);
        if (h == 0) return false;
        place(t, own, h);
        Randomize();
        const int m = stepFrom(pick(kClubCount) + 1, +1, free);
        if (m == 0) return false;
        place(t, other, m);
    }
    return true;
}

}  // namespace

void EuroPokalteams(GameState& g) {
    clearField(g);
    domesticByIndex(g);
    // The foreign places fill up from the number of places, not of the clubs found for them.
    foreignPlaces(g, g.EPokalPlaetze);
    setLegs(g);
}

void EPokalAuslosung(GameState& g) {
    Randomize();
    const int coin = pick(2);
    for (int c = 1; c <= kClubCount; ++c) g.Teams[c].EPokalGelost = kFalse;
    // The first two legs belong to clubs the group stage has not sent yet.
    if (championsOn(g) && g.EPokalRunde < epokal::firstLeg(g)) g.EPokalRunde = static_cast<Int16>(epokal::firstLeg(g));
    const int leg = g.EPokalRunde;
    const int n = epokal::tieCount(leg);
    if (n == 0) {
        // Past the final there is nothing to draw; stop the hub asking again.
        g.EPokalBeendet = kTrue;
        return;
    }
    const bool ok = leg % 2 == 1 ? newDraw(g, n, coin) : pairingsValid(g, n);
    if (!ok) {
        endCup(g);
        return;
    }
    if (leg % 2 == 0) exchangeSides(g, n);
    g.EPokalAusgelost = kTrue;
    if (userIn(g)) g.EPokalNeueAuslosung = kTrue;
}

void nextSeasonEuroField(GameState& g) {
    if (g.EPokalAktiv == 0) return;
    clearField(g);
    int count = 0;
    if (g.LigaAktiv != 0) {
        for (int c = 1; c <= 36; ++c)
            if (g.Teams[c].EPokalStartrecht != 0 && !inChampions(g, c)) {
                enter(g, c);
                ++count;
            }
    } else {
        count = domesticByIndex(g);
    }
    foreignPlaces(g, count);
    for (int c = 1; c <= kClubCount; ++c) g.Teams[c].EPokalStartrecht = kFalse;
    for (int l = 1; l <= 9; ++l)
        for (int t = 1; t <= 16; ++t) {
            g.EPokalHeimteams[l][t].clear();
            g.EPokalGastteams[l][t].clear();
            g.EPokalHeimtore[l][t] = 0;
            g.EPokalGasttore[l][t] = 0;
        }
    clearPairings(g);
    g.EPokalBeendet = kFalse;
    if (!championsOn(g)) g.EPokalAusgelost = kFalse;
    setLegs(g);
}

namespace epokal {

bool takeAbortNotice(GameState& g) {
    const bool notice = g.euroAbortNotice;
    g.euroAbortNotice = false;
    return notice;
}

int tieCount(int leg) { return cup::tieCount(cup::Competition::EPokal, leg); }

std::string title(int leg) {
    static const char* const titles[] = {
        "Euro-Pokal 1. Runde-Hinspiel",       "Euro-Pokal 1. Runde-R\u00fcckspiel",
        "Euro-Pokal Achtelfinale-Hinspiel",   "Euro-Pokal Achtelfinale-R\u00fcckspiel",
        "Euro-Pokal Viertelfinale-Hinspiel",  "Euro-Pokal Viertelfinale-R\u00fcckspiel",
        "Euro-Pokal Halbfinale-Hinspiel",     "Euro-Pokal Halbfinale-R\u00fcckspiel",
        "Euro-Pokal Finale"};
    return leg >= 1 && leg <= 9 ? titles[leg - 1] : "";
}

int firstLeg(const GameState& g) { return euroFirstLeg(championsOn(g)); }

void ErgebnisseBerechnen(GameState& g) {
    const int leg = g.EPokalRunde;
    const int n = tieCount(leg);
    if (n == 0 || g.EPokalAusgelost == 0 || !pairingsValid(g, n)) return;
    Randomize();
    // Only a user still in the cup and standing in tie 1 has played it.
    const bool userTie = userIn(g) && cup::userInTieOne(g, g.EPokalPaarungen);
    const chance::GoalCounter goals = cup::cupGoalsOf(cup::Competition::EPokal);
    for (int t = userTie ? 2 : 1; t <= n; ++t)
        chance::computeTie(g, g.EPokalPaarungen[t][1], g.EPokalPaarungen[t][2], chance::Variant::FromZero, goals,
                           g.Spieltagstore[t][1], g.Spieltagstore[t][2]);
    if (userTie) {
        g.Spieltagstore[1][1] = g.ErgebnisTore1;
        g.Spieltagstore[1][2] = g.ErgebnisTore2;
    }
    auto record = [&g, leg](int t) {
        g.EPokalHeimteams[leg][t] = g.Teams[g.EPokalPaarungen[t][1]].Name;
        g.EPokalGastteams[leg][t] = g.Teams[g.EPokalPaarungen[t][2]].Name;
        g.EPokalHeimtore[leg][t] = g.Spieltagstore[t][1];
        g.EPokalGasttore[leg][t] = g.Spieltagstore[t][2];
    };
    if (leg == 9) {
        // Only a computed final can end level; the user's arrives decided.
        cup::decideLevel(g.Spieltagstore[1][1], g.Spieltagstore[1][2]);
        const bool homeWon = g.Spieltagstore[1][1] > g.Spieltagstore[1][2];
        const int winner = g.EPokalPaarungen[1][homeWon ? 1 : 2];
        // Clubs a damaged field left over never played on; only the winner keeps the mark.
        for (int c = 1; c <= kClubCount; ++c) g.Teams[c].ImEPokal = kFalse;
        g.Teams[winner].ImEPokal = kTrue;
        g.Teams[winner].EPokalsieger = kTrue;
        g.EPokalBeendet = kTrue;
        record(1);
        return;
    }
    for (int t = 1; t <= n; ++t) {
        if (leg % 2 == 0) {
            // The user's tie too: the match keeps it from arriving level on
            // both counts, and should one ever do so it is decided like the
            // others, so that exactly one club of every tie goes on.
            Int16& h = g.Spieltagstore[t][1];
            Int16& a = g.Spieltagstore[t][2];
            const bool homeOn =
                cup::settleTwoLegTie(h, a, g.EPokalHeimtore[leg - 1][t], g.EPokalGasttore[leg - 1][t]) ==
                cup::LegOutcome::HomeThrough;
            Team& home = g.Teams[g.EPokalPaarungen[t][1]];
            Team& away = g.Teams[g.EPokalPaarungen[t][2]];
            (homeOn ? away : home).ImEPokal = kFalse;
            cup::knockoutMotivation(home, away, homeOn, h, a);
        }
        record(t);
    }
}

void ergebnisseLaden(GameState& g) {
    g.EPokalErsteHaelfte = kTrue;
    g.ErgebnisseBerechnet = kFalse;
}

void ergebnisseAktivieren(GameState& g) {
    if (g.ErgebnisseBerechnet != 0) return;
    g.ErgebnisseBerechnet = kTrue;
    ErgebnisseBerechnen(g);
}

namespace {
std::string clubName(const GameState& g, int c) { return valid(c) ? g.Teams[c].Name : ""; }
}  // namespace

cup::View ergebnisAnzeige(const GameState& g) {
    cup::View v;
    const int leg = g.EPokalRunde;
    const int n = tieCount(leg);
    v.title = title(leg);
    v.halfButton = n > 8;
    // A leg never drawn was never computed: nothing to show.
    if (g.EPokalAusgelost == 0) return v;
    const bool decided = leg % 2 == 0 || leg == 9;
    const auto [first, last] = cup::shownTies(n, g.EPokalErsteHaelfte != 0);
    for (int t = first; t <= last; ++t) {
        cup::Row row;
        const int h = g.EPokalPaarungen[t][1], a = g.EPokalPaarungen[t][2];
        row.home = clubName(g, h);
        row.away = clubName(g, a);
        row.homeBold = !decided || inCup(g, h);
        row.awayBold = !decided || inCup(g, a);
        row.showScore = true;
        const int hg = g.Spieltagstore[t][1], ag = g.Spieltagstore[t][2];
        row.goals1 = leg <= 2 ? league::blankLed(hg) : std::to_string(hg);
        row.goals2 = leg <= 2 ? league::blankLed(ag) : std::to_string(ag);
        // The clubs have changed sides since the first leg: its score seen from this row's home club.
        if (leg % 2 == 0)
            row.bracket = "(" + std::to_string(g.EPokalGasttore[leg - 1][t]) + ":" +
                          std::to_string(g.EPokalHeimtore[leg - 1][t]) + ")";
        v.rows.push_back(row);
    }
    return v;
}

void ergebnisseWeiter(GameState& g) {
    g.EPokalAusgelost = kFalse;
    // A cup ended early still passes its remaining days; it never goes past "over".
    g.EPokalRunde = static_cast<Int16>(std::min(g.EPokalRunde + 1, 10));
    g.EPokalRundeAktiv = kFalse;
    // Never reset between seasons: it stops at its limit rather than wrap.
    countUp(g.EPokalTermin, g.EPokalAbstand);
}

void planLaden(GameState& g) {
    g.EPokalplanRunde = g.EPokalRunde;
    g.EPokalErsteHaelfte = kTrue;
    g.EPokalNeueAuslosung = kFalse;
}

cup::View planAnzeige(GameState& g) {
    cup::View v;
    v.play = g.EPokalRundeAktiv == kTrue && g.EPokalRunde < 10;
    if (championsOn(g) && g.CPokalRunde < 7) {
        // Eight rows hold the field of the group stage; a larger one shows its first eight.
        for (int c = 1; c <= kClubCount && v.rows.size() < 8; ++c) {
            if (!inCup(g, c)) continue;
            cup::Row row;
            row.home = g.Teams[c].Name;
            row.homeBold = row.awayBold = true;
            row.dash = false;
            v.rows.push_back(row);
        }
        v.title = "qualifizierte Teams";
        return v;
    }
    const bool current = g.EPokalplanRunde == g.EPokalRunde && g.EPokalplanRunde != 10;
    if (g.EPokalplanRunde == 10) g.EPokalplanRunde = 9;
    const int f = g.EPokalplanRunde;
    const int n = tieCount(f);
    const auto [first, last] = cup::shownTies(n, g.EPokalErsteHaelfte != 0);
    // A current leg not drawn (yet, or never: the cup ended) shows no ties.
    const int shownLast = current && g.EPokalAusgelost == 0 ? first - 1 : last;
    for (int t = first; t <= shownLast; ++t) {
        cup::Row row;
        row.homeBold = row.awayBold = true;
        if (current) {
            const int h = g.EPokalPaarungen[t][1], a = g.EPokalPaarungen[t][2];
            row.home = clubName(g, h);
            row.away = clubName(g, a);
            if (valid(h)) {
                row.info1 = cup::strengthLine(g.Teams[h]);
                row.mood1 = league::motivationsBild(g.Teams[h].Motivation);
            }
            if (valid(a)) {
                row.info2 = cup::strengthLine(g.Teams[a]);
                row.mood2 = league::motivationsBild(g.Teams[a].Motivation);
            }
        } else {
            row.home = g.EPokalHeimteams[f][t];
            row.away = g.EPokalGastteams[f][t];
            row.showScore = true;
            row.goals1 = std::to_string(g.EPokalHeimtore[f][t]);
            row.goals2 = std::to_string(g.EPokalGasttore[f][t]);
        }
        v.rows.push_back(row);
    }
    v.title = title(f);
    v.halfButton = n > 8;
    v.back = f != firstLeg(g);
    v.forward = f != g.EPokalRunde && f != 9;
    return v;
}

void planBlaettern(GameState& g, int richtung) {
    g.EPokalplanRunde = cup::pagedRound(g.EPokalplanRunde, richtung, firstLeg(g), g.EPokalRunde, 9);
}

void haelfteWechseln(GameState& g) { cup::switchHalf(g.EPokalErsteHaelfte); }

bool spielen(GameState& g) { return cup::playCupDay(g, userIn(g), g.EPokalAusgelost, g.EPokalPaarungen, 3); }

}  // namespace epokal
}  // namespace frb
