/*
 * Runs the national cup over the domestic clubs 1..36: it builds the field, draws each round,
 * computes the single-leg results and records them by round, and builds the views for the plan and
 * results screens. All state lives in GameState. A season starts with Pokalteams or
 * nextSeasonCupField, and each round then runs PokalAuslosung, spielen, ergebnisseAktivieren (once
 * per showing, reset by ergebnisseLaden) and ergebnisseWeiter, which moves PokalRunde on towards
 * 6, the "over" value. A draw that cannot be completed ends the cup and leaves a notice for
 * takeAbortNotice.
 */
#include "cups/Pokal.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "base/Random.h"
#include "league/LigaText.h"

namespace frb {

namespace {

// The cup draws only from clubs 1..36; higher indexes never enter it.
constexpr int kDomestic = 36;

bool inCup(const GameState& g, int c) { return c >= 1 && c <= kClubCount && g.Teams[c].ImPokal != 0; }
int pick(int n) { return static_cast<int>(std::floor(Rnd() * n)); }
bool userIn(const GameState& g) { return inCup(g, g.EigenesTeam); }

// Every round change goes through here so that PokalRundeGesetzt is set along with PokalRunde.
void setRound(GameState& g, int r) {
    g.PokalRunde = static_cast<Int16>(r);
    g.PokalRundeGesetzt = true;
}

// Four of the clubs 19..36 sit the cup out, never the user's club. Each
// search steps at most once round 19..36.
void leaveOutFour(GameState& g) {
    for (int i = 0; i < 4; ++i) {
        // Example: a pick of 17 starts at 36 and, if 36 is out or is the user's club, goes on at
        // 19. If no club qualifies within 18 steps, this pass removes nothing.
        int j = pick(18) + 19;
        for (int step = 0; step < 18 && (!inCup(g, j) || j == g.EigenesTeam); ++step) j = j == 36 ? 19 : j + 1;
        if (inCup(g, j) && j != g.EigenesTeam) g.Teams[j].ImPokal = kFalse;
    }
}

// The first eligible club from j upward, wrapping from 36 to 1; 0 when a
// whole pass finds none.
template <class Eligible>
int stepFrom(int j, Eligible ok) {
    // Example: starting at 35 with 35 and 36 taken, the search checks 1 next.
    for (int step = 0; step < kDomestic; ++step) {
        if (ok(j)) return j;
        j = j == kDomestic ? 1 : j + 1;
    }
    return 0;
}

void endCup(GameState& g) {
    // The marks of all clubs up to kClubCount are cleared, so no club counts as still in.
    for (int c = 1; c <= kClubCount; ++c) g.Teams[c].ImPokal = kFalse;
    g.PokalBeendet = kTrue;
    g.cupAbortNotice = true;
}

}  // namespace

void Pokalteams(GameState& g) {
    for (int c = 1; c <= kDomestic; ++c) g.Teams[c].ImPokal = kTrue;
    leaveOutFour(g);
    setRound(g, 1);
    // Five rounds share the calendar, so with a 250-day season PokalAbstand is 50.
    g.PokalAbstand = static_cast<Int16>(g.SaisonkalenderLaenge / 5);
}

void PokalAuslosung(GameState& g) {
    Randomize();
    const int n = pokal::tieCount(g.PokalRunde);
    if (n == 0) {
        // Past the final there is nothing to draw; stop the hub asking again.
        g.PokalBeendet = kTrue;
        return;
    }
    int clubsIn = 0;
    // Only clubs 1..36 are counted, matching the range that stepFrom searches.
    for (int c = 1; c <= kDomestic; ++c) clubsIn += inCup(g, c) ? 1 : 0;
    const bool user = userIn(g);
    // A user's club outside 1..36 cannot be placed by this draw, so the cup ends instead.
    if (clubsIn < 2 * n || (user && g.EigenesTeam > kDomestic)) {
        endCup(g);
        return;
    }
    // PokalGelost marks clubs already placed in this draw; clearing it first makes every club in
    // the cup free again.
    for (int c = 1; c <= kDomestic; ++c) g.Teams[c].PokalGelost = kFalse;
    auto place = [&](int t, int side, int c) {
        g.PokalPaarungen[t][side] = static_cast<Int16>(c);
        g.Teams[c].PokalGelost = kTrue;
    };
    int t = 1;
    if (user) {
        // The user's club always starts on the home side of tie 1; the league swaps below may move
        // it to the away side, and userInTieOne accepts either side.
        place(1, 1, g.EigenesTeam);
        auto opponent = [&](int c) { return c != g.EigenesTeam && inCup(g, c); };
        int c = g.EigenesTeam;
        // Fresh picks as the draw has always made them; the stepping search
        // after a thousand misses only guards a damaged field.
        for (int tries = 0; tries < 1000 && !opponent(c); ++tries) c = pick(kDomestic) + 1;
        // The repeated fresh picks come first; the stepping search runs only if a thousand picks
        // all missed.
        if (!opponent(c)) c = stepFrom(c, opponent);
        place(1, 2, c);
        t = 2;
    }
    auto free = [&](int c) { return inCup(g, c) && g.Teams[c].PokalGelost == 0; };
    for (; t <= n; ++t) {
        for (int side = 1; side <= 2; ++side) {
            // free skips the user's club and its opponent as well, because place marks them.
            const int j = stepFrom(pick(kDomestic) + 1, free);
            if (j == 0) {  // cannot happen with the clubs counted above
                endCup(g);
                return;
            }
            place(t, side, j);
        }
    }
    if (g.LigaAktiv != 0) {
        for (int i = 1; i <= n; ++i) {
            Int16& home = g.PokalPaarungen[i][1];
            Int16& away = g.PokalPaarungen[i][2];
            // A league-1 club drawn at home against a league-2 club gives home advantage to the
            // league-2 club.
            if (g.Teams[home].Liga == 1 && g.Teams[away].Liga == 2) std::swap(home, away);
            // When either club has Liga 0, the higher club index is put at home.
            if ((g.Teams[home].Liga == 0 || g.Teams[away].Liga == 0) && home < away) std::swap(home, away);
        }
    }
    g.PokalAusgelost = kTrue;
    // PokalNeueAuslosung is set only when the user is still in the cup; planLaden clears it.
    if (user) g.PokalNeueAuslosung = kTrue;
}

void nextSeasonCupField(GameState& g) {
    if (g.PokalAktiv == 0) return;
    for (int c = 1; c <= kDomestic; ++c) {
        g.Teams[c].ImPokal = kTrue;
        g.Teams[c].Pokalsieger = kFalse;
    }
    leaveOutFour(g);
    // Clears the history of rounds 1..5, ties 1..16, so the plan shows nothing from the last
    // season.
    for (int r = 1; r <= 5; ++r)
        for (int t = 1; t <= 16; ++t) {
            g.PokalHeimteams[r][t].clear();
            g.PokalGastteams[r][t].clear();
            g.PokalHeimtore[r][t] = 0;
            g.PokalGasttore[r][t] = 0;
        }
    setRound(g, 1);
    g.PokalTermin = 1;
    g.PokalBeendet = kFalse;
    g.PokalAusgelost = kFalse;
    // Round 1 is drawn straight away, so the new season opens with its pairings ready.
    PokalAuslosung(g);
}

namespace pokal {

bool takeAbortNotice(GameState& g) {
    // The notice is returned once and then cleared, so the hub reports an abort a single time.
    const bool notice = g.cupAbortNotice;
    g.cupAbortNotice = false;
    return notice;
}

int tieCount(int round) { return cup::tieCount(cup::Competition::Pokal, round); }

std::string title(int round) {
    static const char* const titles[] = {"Pokal 1. Runde", "Pokal Achtelfinale", "Pokal Viertelfinale",
                                         "Pokal Halbfinale", "Pokal Finale"};
    // Returns an empty title outside 1..5, including round 6 (over).
    return round >= 1 && round <= 5 ? titles[round - 1] : "";
}

void ErgebnisseBerechnen(GameState& g) {
    const int n = tieCount(g.PokalRunde);
    if (n == 0 || g.PokalAusgelost == 0) return;
    for (int t = 1; t <= n; ++t)
        for (int s = 1; s <= 2; ++s)
            if (g.PokalPaarungen[t][s] < 1 || g.PokalPaarungen[t][s] > kClubCount) return;
    Randomize();
    // Only a user still in the cup and standing in tie 1 has played it.
    const bool userTie = userIn(g) && cup::userInTieOne(g, g.PokalPaarungen);
    const chance::GoalCounter goals = cup::cupGoalsOf(cup::Competition::Pokal);
    for (int t = userTie ? 2 : 1; t <= n; ++t) {
        chance::computeTie(g, g.PokalPaarungen[t][1], g.PokalPaarungen[t][2], chance::Variant::AtLeastOne, goals,
                           g.Spieltagstore[t][1], g.Spieltagstore[t][2]);
        // After this call a computed tie is never level, so the winner test below always has one
        // loser.
        cup::decideLevel(g.Spieltagstore[t][1], g.Spieltagstore[t][2]);
    }
    if (userTie) {
        g.Spieltagstore[1][1] = g.ErgebnisTore1;
        g.Spieltagstore[1][2] = g.ErgebnisTore2;
        // The match never ends level; if a score did, it is decided as a
        // computed tie would be, so exactly one club goes on.
        cup::decideLevel(g.Spieltagstore[1][1], g.Spieltagstore[1][2]);
    }
    const int r = g.PokalRunde;
    for (int t = 1; t <= n; ++t) {
        Team& home = g.Teams[g.PokalPaarungen[t][1]];
        Team& away = g.Teams[g.PokalPaarungen[t][2]];
        const int hg = g.Spieltagstore[t][1], ag = g.Spieltagstore[t][2];
        (hg < ag ? home : away).ImPokal = kFalse;
        g.PokalHeimteams[r][t] = home.Name;
        g.PokalGastteams[r][t] = away.Name;
        g.PokalHeimtore[r][t] = static_cast<Int16>(hg);
        g.PokalGasttore[r][t] = static_cast<Int16>(ag);
        cup::knockoutMotivation(home, away, hg > ag, hg, ag);
    }
    if (r == 5) {
        const bool homeWon = g.Spieltagstore[1][1] > g.Spieltagstore[1][2];
        const int winner = g.PokalPaarungen[1][homeWon ? 1 : 2];
        const int runnerUp = g.PokalPaarungen[1][homeWon ? 2 : 1];
        // The European cup place goes to the winner, or to the runner-up when the winner already
        // holds a champions league place.
        g.Teams[g.Teams[winner].CPokalStartrecht != 0 ? runnerUp : winner].EPokalStartrecht = kTrue;
        // Clubs a damaged field left over never played on; only the winner keeps the mark.
        for (int c = 1; c <= kClubCount; ++c)
            if (c != winner) g.Teams[c].ImPokal = kFalse;
        g.Teams[winner].ImPokal = kTrue;
        g.Teams[winner].Pokalsieger = kTrue;
        g.PokalBeendet = kTrue;
    }
}

void ergebnisseLaden(GameState& g) {
    g.PokalErsteHaelfte = kTrue;
    g.ErgebnisseBerechnet = kFalse;
}

void ergebnisseAktivieren(GameState& g) {
    // ErgebnisseBerechnet makes a second activation of the same showing keep the results already
    // drawn.
    if (g.ErgebnisseBerechnet != 0) return;
    g.ErgebnisseBerechnet = kTrue;
    ErgebnisseBerechnen(g);
}

namespace {
std::string clubName(const GameState& g, int c) { return c >= 1 && c <= kClubCount ? g.Teams[c].Name : ""; }
}  // namespace

cup::View ergebnisAnzeige(const GameState& g) {
    cup::View v;
    const int n = tieCount(g.PokalRunde);
    v.title = title(g.PokalRunde);
    v.halfButton = n > 8;
    // A round never drawn was never computed: nothing to show.
    if (g.PokalAusgelost == 0) return v;
    const auto [first, last] = cup::shownTies(n, g.PokalErsteHaelfte != 0);
    for (int t = first; t <= last; ++t) {
        cup::Row row;
        const int h = g.PokalPaarungen[t][1], a = g.PokalPaarungen[t][2];
        row.home = clubName(g, h);
        row.away = clubName(g, a);
        // After computing, only the winners are still in the cup, so bold marks who went on.
        row.homeBold = inCup(g, h);
        row.awayBold = inCup(g, a);
        row.showScore = true;
        row.goals1 = league::blankLed(static_cast<int>(g.Spieltagstore[t][1]));
        row.goals2 = league::blankLed(static_cast<int>(g.Spieltagstore[t][2]));
        v.rows.push_back(row);
    }
    return v;
}

void ergebnisseWeiter(GameState& g) {
    // A cup day after the final (an ended cup still passes its days) keeps
    // the round at "over": a round 7 has no meaning and no save may hold it.
    setRound(g, std::min(g.PokalRunde + 1, 6));
    g.PokalAusgelost = kFalse;
    g.PokalRundeAktiv = kFalse;
    // PokalTermin moves on by one round's distance.
    countUp(g.PokalTermin, g.PokalAbstand);
}

void planLaden(GameState& g) {
    g.PokalplanRunde = g.PokalRunde;
    g.PokalErsteHaelfte = kTrue;
    g.PokalNeueAuslosung = kFalse;
}

cup::View planAnzeige(GameState& g) {
    cup::View v;
    // Round 6 is never current; a plan standing on it shows the final's history instead.
    const bool current = g.PokalplanRunde != 6 && g.PokalplanRunde == g.PokalRunde;
    if (!current && g.PokalplanRunde == 6) g.PokalplanRunde = 5;
    const int r = g.PokalplanRunde;
    const int n = tieCount(r);
    const auto [first, last] = cup::shownTies(n, g.PokalErsteHaelfte != 0);
    for (int t = first; t <= last; ++t) {
        cup::Row row;
        if (current) {
            const int h = g.PokalPaarungen[t][1], a = g.PokalPaarungen[t][2];
            row.home = clubName(g, h);
            row.away = clubName(g, a);
            row.homeBold = row.awayBold = true;
            if (h >= 1 && h <= kClubCount) {
                row.info1 = cup::strengthLine(g.Teams[h]);
                row.mood1 = league::motivationsBild(g.Teams[h].Motivation);
            }
            if (a >= 1 && a <= kClubCount) {
                row.info2 = cup::strengthLine(g.Teams[a]);
                row.mood2 = league::motivationsBild(g.Teams[a].Motivation);
            }
        } else {
            row.home = g.PokalHeimteams[r][t];
            row.away = g.PokalGastteams[r][t];
            const int hg = g.PokalHeimtore[r][t], ag = g.PokalGasttore[r][t];
            row.showScore = true;
            row.goals1 = std::to_string(hg);
            row.goals2 = std::to_string(ag);
            // Bold marks the recorded winner; only a level score would make the away club bold.
            row.homeBold = hg > ag;
            row.awayBold = !(hg > ag);
        }
        v.rows.push_back(row);
    }
    v.title = title(r);
    // Only round 1 gets the button to switch between the halves of its ties.
    v.halfButton = r == 1;
    v.play = g.PokalRunde < 6 && g.PokalRundeAktiv == kTrue;
    v.back = r != 1;
    // The ">" button shows until the plan reaches the final or the current round.
    v.forward = r != 5 && r != g.PokalRunde;
    return v;
}

void planBlaettern(GameState& g, int richtung) {
    // Paging is kept within rounds 1..5, and never goes past the current round.
    g.PokalplanRunde = cup::pagedRound(g.PokalplanRunde, richtung, 1, g.PokalRunde, 5);
}

void haelfteWechseln(GameState& g) { cup::switchHalf(g.PokalErsteHaelfte); }

// Wettbewerb 2 tells the match that tie 1 belongs to the national cup.
bool spielen(GameState& g) { return cup::playCupDay(g, userIn(g), g.PokalAusgelost, g.PokalPaarungen, 2); }

}  // namespace pokal
}  // namespace frb
