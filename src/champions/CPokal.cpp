/*
 * Runs the champions league on the shared GameState. Two domestic clubs and the thirty foreign
 * ones are drawn into eight groups of four and play six group matchdays from a template of
 * pairings. Rounds 7 to 13 are two-legged knock-out ties, ending in a one-match final. A club
 * takes part while its ImCPokal flag is set: its slot is kept in CPokalGruppen, the current
 * round's ties in CPokalPaarungen, their goals in Spieltagstore, and each round's history in the
 * CPokalHeim/Gast arrays. A season sets up its field once with CPokalteams or
 * nextSeasonChampionsField; each round then takes its draw (knock-out rounds), the user's match
 * through spielen, the remaining matches through ergebnisseAktivieren, and ergebnisseWeiter to
 * advance, which also ranks the groups and cuts them down to the knock-out field.
 */
#include "champions/CPokal.h"

#include <algorithm>
#include <cmath>

#include "base/Random.h"
#include "league/LigaText.h"
#include "league/Spielplan.h"
#include "state/Competitions.h"

namespace frb {

namespace {

constexpr int kGruppen = 8;
// Clubs 1..36 are domestic and 37..66 the thirty foreign clubs; with the two domestic draw numbers
// they make the 32 numbers that gruppenSlot spreads over 8 groups of 4.
constexpr int kErsterAuslaender = 37, kLetzterAuslaender = 66;
constexpr int kLetzterInlaender = 36;

// A slot or pairing holding 0 or any number outside 1..kClubCount is empty; every read of a slot
// goes through this check.
bool gueltig(int c) { return c >= 1 && c <= kClubCount; }
bool imCPokal(const GameState& g, int c) { return gueltig(c) && g.Teams[c].ImCPokal != 0; }
std::string name(const GameState& g, int c) { return gueltig(c) ? g.Teams[c].Name : ""; }
bool userImCPokalClub(const GameState& g) { return imCPokal(g, g.EigenesTeam); }
// Gives a whole number from 0 to times-1 as long as Rnd() stays below 1; roll(2) is the coin of
// the draw.
int roll(double times) { return static_cast<int>(std::floor(Rnd() * times)); }

// Every club leaves the champions league with an empty group table.
void feldLeeren(GameState& g) {
    for (int c = 1; c <= kClubCount; ++c) {
        Team& t = g.Teams[c];
        t.ImCPokal = kFalse;
        t.Gruppe = 0;
        t.Gruppenposition = 0;
        t.CPokalLosnummer = 0;
        t.CPokalGelost = kFalse;
        // Place 1 for every club, so a fresh table shows all level until TabelleBerechnen ranks
        // them.
        t.GruppenPlatz = 1;
        t.GruppenVorplatz = t.GruppenPunkte = t.GruppenTore = t.GruppenGegentore = 0;
        t.GruppenTordifferenz = t.GruppenSiege = t.GruppenNiederlagen = t.GruppenUnentschieden = 0;
        t.GruppenVerlauf.clear();
    }
    for (auto& gruppe : g.CPokalGruppen)
        for (Int16& slot : gruppe) slot = 0;
}

// Gives the club a draw number and puts it in the matching group slot, keeping the Team fields and
// CPokalGruppen in step; e.g. number 5 lands in group 1 at position 4.
void setzen(GameState& g, int club, int nummer) {
    const auto [gr, pos] = cpokal::gruppenSlot(nummer);
    Team& t = g.Teams[club];
    t.ImCPokal = kTrue;
    t.CPokalLosnummer = static_cast<Int16>(nummer);
    t.Gruppe = static_cast<Int16>(gr);
    t.Gruppenposition = static_cast<Int16>(pos);
    g.CPokalGruppen[gr][pos] = static_cast<Int16>(club);
}

// The foreign clubs 37..66 with the numbers 3..32, shuffled by 100 swaps
// and placed in number order.
void auslaenderAuslosen(GameState& g) {
    // Indices 3..32 are the foreign draw numbers: c-34 maps club 37 to 3 and club 66 to 32, and
    // 0..2 stay unused.
    int inhaber[33] = {};  // club holding draw number n
    for (int c = kErsterAuslaender; c <= kLetzterAuslaender; ++c) inhaber[c - 34] = c;
    Randomize();
    for (int i = 0; i < 100; ++i) {
        // Both ends of a swap fall in 3..32, so the shuffle never reaches the domestic numbers 1
        // and 2.
        const int a = roll(30) + 3;
        const int b = roll(30) + 3;
        std::swap(inhaber[a], inhaber[b]);
    }
    for (int n = 3; n <= 32; ++n) setzen(g, inhaber[n], n);
}

// First domestic club 1..36 meeting the condition, not yet in; 0 when none.
template <class Bedingung>
int suchen(const GameState& g, Bedingung ok) {
    for (int c = 1; c <= kLetzterInlaender; ++c)
        if (g.Teams[c].ImCPokal == 0 && ok(g.Teams[c], c)) return c;
    return 0;
}

// A domestic place left open by too few qualified clubs (only a damaged
// state) goes to the lowest first-league club not yet in, then to any
// domestic club, never to a user's club that did not qualify, so no slot
// keeps last season's club.
int ersatz(const GameState& g) {
    const int user = g.EigenesTeam;
    if (int c = suchen(g, [user](const Team& t, int i) { return t.Liga == 1 && i != user; })) return c;
    return suchen(g, [user](const Team&, int i) { return i != user; });
}

// Round 1 with nothing drawn yet and the champions league running again.
void vorrundeStarten(GameState& g) {
    g.CPokalRunde = 1;
    // The European cup waits for the group thirds at its first leg, its draw held.
    g.EPokalRunde = euroFirstLeg(true);
    g.EPokalAusgelost = kTrue;
    g.CPokalBeendet = kFalse;
    g.CPokalAusgelost = kFalse;
}

// The start of either field: the groups emptied, the foreign clubs drawn,
// and without a league the user's club counted in a first league of two places.
void feldVorbereiten(GameState& g) {
    feldLeeren(g);
    auslaenderAuslosen(g);
    if (g.LigaAktiv == 0) {
        g.EigeneLiga = 1;
        g.CPokalPlaetze = 2;
    }
}

}  // namespace

void CPokalteams(GameState& g) {
    feldVorbereiten(g);
    const int user = g.EigenesTeam;
    // The user takes number 1, the head of group 1, only from a first league with the
    // qualification flag; otherwise both domestic numbers go to other clubs.
    const bool userQualifiziert = g.EigeneLiga == 1 && g.CPokalQualifiziert == kTrue && gueltig(user);
    if (userQualifiziert) setzen(g, user, 1);
    for (int e = userQualifiziert ? 2 : 1; e <= 2; ++e) {
        // Clubs 1..36 are tried in order, so the lowest-numbered first-league club outside the
        // European cup takes the place.
        int c = suchen(g, [user](const Team& t, int i) { return t.ImEPokal == 0 && t.Liga == 1 && i != user; });
        if (!c) c = ersatz(g);
        if (c) setzen(g, c, e);
    }
    // Without a league, the two domestic group heads (groups 1 and 2, position 1) are marked as
    // entitled to next season's field, which nextSeasonChampionsField reads.
    if (g.LigaAktiv == 0)
        for (int e = 1; e <= 2; ++e)
            if (gueltig(g.CPokalGruppen[e][1])) g.Teams[g.CPokalGruppen[e][1]].CPokalStartrecht = kTrue;
    vorrundeStarten(g);
}

void nextSeasonChampionsField(GameState& g) {
    feldVorbereiten(g);
    const int user = g.EigenesTeam;
    // Entry rests on CPokalStartrecht alone, the mark left by the previous season.
    const bool userQualifiziert = gueltig(user) && g.Teams[user].CPokalStartrecht != 0;
    if (userQualifiziert) setzen(g, user, 1);
    for (int e = userQualifiziert ? 2 : 1; e <= 2; ++e) {
        int c = suchen(g, [](const Team& t, int) { return t.Liga == 1 && t.CPokalStartrecht != 0; });
        if (!c) c = ersatz(g);
        if (c) setzen(g, c, e);
    }
    vorrundeStarten(g);
    // With a league the marks are used up and cleared; without one they are left as they are.
    if (g.LigaAktiv != 0)
        for (int c = 1; c <= kClubCount; ++c) g.Teams[c].CPokalStartrecht = kFalse;
}

namespace {

// One pass from s in the given direction, wrapping between 1 and 74, to the
// first club still in and not yet placed; 0 when there is none.
int suche(const GameState& g, int s, int richtung) {
    // At most kClubCount steps, so each club is looked at once even when s starts at the far end
    // and wraps.
    for (int schritt = 0; schritt < kClubCount; ++schritt) {
        const Team& t = g.Teams[s];
        if (t.ImCPokal != 0 && t.CPokalGelost == 0) return s;
        s += richtung;
        if (s < 1) s = kClubCount;
        if (s > kClubCount) s = 1;
    }
    return 0;
}

void platzieren(GameState& g, int tie, int seite, int club) {
    g.CPokalPaarungen[tie][seite] = static_cast<Int16>(club);
    g.Teams[club].CPokalGelost = kTrue;
}

// Too few clubs for the round's ties (only a damaged state): the champions
// league ends for this season, and the hub tells it once.
void abbrechen(GameState& g) {
    for (int c = 1; c <= kClubCount; ++c) g.Teams[c].ImCPokal = kFalse;
    g.CPokalBeendet = kTrue;
    g.championsAbortNotice = true;
}

}  // namespace

void CPokalAuslosung(GameState& g) {
    const int r = g.CPokalRunde;
    const int n = drawnTies(Competition::CPokal, r);
    if (n == 0) return;
    Randomize();
    // u is the user's side in tie 1 and the side of the downward pick in every other tie; o gets
    // the upward pick.
    const int u = roll(2) == 0 ? 1 : 2;  // the coin: the user's side, and every first pick's
    const int o = 3 - u;
    // All marks are cleared first: suche skips marked clubs, and the second-leg branch marks the
    // clubs again.
    for (int c = 1; c <= kClubCount; ++c) g.Teams[c].CPokalGelost = kFalse;
    const bool user = userImCPokalClub(g);
    if (r % 2 == 1) {
        int drin = 0;
        for (int c = 1; c <= kClubCount; ++c) drin += g.Teams[c].ImCPokal != 0;
        // Each tie takes two clubs. With at least 2n clubs still in, every search below finds one,
        // so no tie keeps a 0 or a club from an older round.
        if (drin < 2 * n) {
            abbrechen(g);
            return;
        }
        int t = 1;
        if (user) {
            platzieren(g, 1, u, g.EigenesTeam);
            Randomize();
            // The user's opponent is searched downwards from a start between 39 and 74.
            platzieren(g, 1, o, suche(g, roll(36) + 39, -1));
            t = 2;
        }
        for (; t <= n; ++t) {
            Randomize();
            platzieren(g, t, u, suche(g, roll(74) + 1, -1));
            Randomize();
            platzieren(g, t, o, suche(g, roll(74) + 1, +1));
        }
    } else {
        for (int t = 1; t <= n; ++t) {
            // A second leg keeps the first leg's ties and swaps their sides, with row 0 as the
            // scratch slot; e.g. tie 3, A against B, becomes B against A.
            g.CPokalPaarungen[0][1] = g.CPokalPaarungen[t][1];
            g.CPokalPaarungen[t][1] = g.CPokalPaarungen[t][2];
            g.CPokalPaarungen[t][2] = g.CPokalPaarungen[0][1];
            for (int s = 1; s <= 2; ++s)
                if (gueltig(g.CPokalPaarungen[t][s])) g.Teams[g.CPokalPaarungen[t][s]].CPokalGelost = kTrue;
        }
    }
    g.CPokalAusgelost = kTrue;
    // Marks a new draw for the user's plan screen; planLaden clears the mark.
    if (user) g.CPokalNeueAuslosung = kTrue;
}

// Acts only in the first knock-out round, and only while more than 16 group clubs are still in. A
// second call, after the thirds and fourths have left, returns false and changes nothing.
bool settleGroupStage(GameState& g) {
    if (g.CPokalRunde != kFirstKnockoutRound) return false;
    int drin = 0;
    for (int gr = 1; gr <= kGruppen; ++gr)
        for (int p = 1; p <= 4; ++p) drin += imCPokal(g, g.CPokalGruppen[gr][p]);
    if (drin <= 16) return false;
    cpokal::TabelleBerechnen(g);
    for (int gr = 1; gr <= kGruppen; ++gr) {
        const std::vector<int> reihen = cpokal::tabellenReihen(g, gr);
        // The rows already order a shared place by group position, so going
        // by row sends exactly two on and one across from every group.
        for (std::size_t r = 2; r < reihen.size(); ++r) {
            Team& t = g.Teams[reihen[r]];
            t.ImCPokal = kFalse;
            // Row 2 is the group third, which moves to the European cup if that competition runs;
            // the fourth just leaves. With places 1,1,3,4 the two shared firsts both go on,
            // ordered by group position.
            if (r == 2 && g.EPokalAktiv == kTrue) t.ImEPokal = kTrue;
        }
    }
    // The European cup, held at its first leg by vorrundeStarten, is left undrawn so its draw runs
    // with the thirds in.
    g.EPokalAusgelost = kFalse;
    return true;
}

namespace cpokal {

// Numbers 1 and 2 head groups 1 and 2; 3..8 fill positions 2..4 of those two groups; 9..32 fill
// groups 3..8 in fours. E.g. 9 is group 3 position 1 and 32 is group 8 position 4.
std::pair<int, int> gruppenSlot(int n) {
    if (n == 1 || n == 2) return {n, 1};
    if (n >= 3 && n <= 8) return {1 + (n - 3) / 3, 2 + (n - 3) % 3};
    return {3 + (n - 9) / 4, 1 + (n - 9) % 4};
}

namespace {
// The group stage's own need beyond the league's checks, which the caller
// has already made.
std::string keyOneLeadsEveryLine(const std::vector<std::string>& zeilen) {
    // The user, as number 1, heads group 1, and spielen and the results treat pairing 1 of group 1
    // as the user's match. Matchdays 4 to 6 reuse these three lines with the sides swapped, so key
    // 1 must stand in the first pairing of each line.
    for (int l = 1; l <= 3; ++l) {
        const Paarung p = league::paarungenAusZeile(zeilen[static_cast<std::size_t>(l - 1)], 4, false)[0];
        if (p.heim != 1 && p.gast != 1)
            return std::string("Die Spielplanvorlage ") + kVorlage + " ist fehlerhaft: In Zeile " +
                   std::to_string(l) + " steht die Schlüsselzahl 1 nicht in der ersten Paarung.";
    }
    return {};
}
}  // namespace

std::string vorlagePruefen(const std::vector<std::string>& zeilen) {
    std::string fehler = league::splanPruefen(zeilen, 4, kVorlage);
    return fehler.empty() ? keyOneLeadsEveryLine(zeilen) : fehler;
}

std::string vorlageLaden(const std::string& ordner, std::vector<std::string>& zeilen) {
    std::string fehler = league::splanLaden(ordner, 4, zeilen);
    if (fehler.empty()) fehler = keyOneLeadsEveryLine(zeilen);
    // On any fault the lines are cleared, and every screen and the group results treat empty lines
    // as no template.
    if (!fehler.empty()) zeilen.clear();
    return fehler;
}

std::pair<int, int> gruppenPaarung(const std::vector<std::string>& zeilen, int r, int j) {
    if (zeilen.size() < 3 || r < 1 || r > 6 || j < 1 || j > 2) return {0, 0};
    const bool getauscht = r >= 4;
    const std::string& zeile = zeilen[static_cast<std::size_t>(getauscht ? r - 4 : r - 1)];
    const Paarung p = league::paarungenAusZeile(zeile, 4, getauscht)[static_cast<std::size_t>(j - 1)];
    return {p.heim, p.gast};
}

namespace {
int clubAt(const GameState& g, int gruppe, int pos) {
    return gruppe >= 1 && gruppe <= kGruppen && pos >= 1 && pos <= 4 ? g.CPokalGruppen[gruppe][pos] : 0;
}
}  // namespace

void SpielplanLaden(GameState& g, const std::vector<std::string>& zeilen) {
    for (int gr = 1; gr <= kGruppen; ++gr)
        for (int j = 1; j <= 2; ++j) {
            const auto [h, a] = gruppenPaarung(zeilen, g.CPokalRunde, j);
            // Tie k is 2*(group-1)+pairing, so group 3's second pairing is tie 6 and the 16 ties
            // cover the eight groups in order, the user's match being tie 1.
            const int k = 2 * (gr - 1) + j;
            g.CPokalPaarungen[k][1] = static_cast<Int16>(clubAt(g, gr, h));
            g.CPokalPaarungen[k][2] = static_cast<Int16>(clubAt(g, gr, a));
        }
}

// Books one group result and moves both clubs' motivation. E.g. a club in place 3 that beats the
// place-1 club, which has the higher Offensive, 2:0 gains 5+5+5 plus the goal difference of 2, so
// +17; the loser gets -17, and both are clamped to 0..100.
void gruppenspielBuchen(Team& home, Team& away, int h, int a) {
    auto append = [](Team& t, char c) { t.GruppenVerlauf.push_back(c); };
    int mh = home.Motivation, ma = away.Motivation;
    if (h != a) {
        const bool heimSieg = h > a;
        Team& sieger = heimSieg ? home : away;
        Team& verlierer = heimSieg ? away : home;
        sieger.GruppenPunkte = static_cast<Int16>(sieger.GruppenPunkte + 3);
        ++sieger.GruppenSiege;
        ++verlierer.GruppenNiederlagen;
        append(sieger, '+');
        append(verlierer, '-');
        int schwung = 5;
        if (verlierer.Offensive > sieger.Offensive) schwung += 5;
        if (verlierer.GruppenPlatz < sieger.GruppenPlatz) schwung += 5;
        mh += heimSieg ? schwung : -schwung;
        ma += heimSieg ? -schwung : schwung;
    } else {
        for (Team* t : {&home, &away}) {
            ++t->GruppenPunkte;
            ++t->GruppenUnentschieden;
            append(*t, '~');
        }
        // In a draw the club with the higher Offensive, and likewise the better-placed club, each
        // give 2 motivation to the other.
        if (home.Offensive != away.Offensive) {
            const int d = home.Offensive > away.Offensive ? -2 : 2;
            mh += d;
            ma -= d;
        }
        if (home.GruppenPlatz != away.GruppenPlatz) {
            const int d = home.GruppenPlatz < away.GruppenPlatz ? -2 : 2;
            mh += d;
            ma -= d;
        }
    }
    home.GruppenTore = static_cast<Int16>(home.GruppenTore + h);
    home.GruppenGegentore = static_cast<Int16>(home.GruppenGegentore + a);
    away.GruppenTore = static_cast<Int16>(away.GruppenTore + a);
    away.GruppenGegentore = static_cast<Int16>(away.GruppenGegentore + h);
    // The place before this result is kept for the table's bracket; the new place is set when
    // TabelleBerechnen runs on the advance.
    home.GruppenVorplatz = home.GruppenPlatz;
    away.GruppenVorplatz = away.GruppenPlatz;
    mh += h - a;
    ma += a - h;
    home.Motivation = static_cast<Int16>(std::clamp(mh, 0, 100));
    away.Motivation = static_cast<Int16>(std::clamp(ma, 0, 100));
}

namespace {
bool userImCPokal(const GameState& g) { return imCPokal(g, g.EigenesTeam); }
}  // namespace

void ErgebnisseBerechnen(GameState& g) {
    const int r = g.CPokalRunde;
    if (r < 1 || r > 6) return;
    // Any slot without a valid club stops the whole matchday before anything is booked.
    for (int k = 1; k <= 16; ++k)
        for (int s = 1; s <= 2; ++s)
            if (!gueltig(g.CPokalPaarungen[k][s])) return;
    Randomize();
    // Only a user still in and standing in match 1 has played it.
    const bool eigenes = userImCPokal(g) && cup::userInTieOne(g, g.CPokalPaarungen);
    const chance::GoalCounter tore = cup::cupGoalsOf(cup::Competition::CPokal);
    // Tie 1 is skipped when the user played it; its goals come from ErgebnisTore1/2 of the match
    // played.
    for (int k = eigenes ? 2 : 1; k <= 16; ++k)
        chance::computeTie(g, g.CPokalPaarungen[k][1], g.CPokalPaarungen[k][2], chance::Variant::FromZero, tore,
                           g.Spieltagstore[k][1], g.Spieltagstore[k][2]);
    if (eigenes) {
        g.Spieltagstore[1][1] = g.ErgebnisTore1;
        g.Spieltagstore[1][2] = g.ErgebnisTore2;
    }
    for (int k = 1; k <= 16; ++k) {
        const int h = g.Spieltagstore[k][1], a = g.Spieltagstore[k][2];
        gruppenspielBuchen(g.Teams[g.CPokalPaarungen[k][1]], g.Teams[g.CPokalPaarungen[k][2]], h, a);
        g.CPokalHeimtore[r][k] = static_cast<Int16>(h);
        g.CPokalGasttore[r][k] = static_cast<Int16>(a);
    }
}

void ErgebnisseBerechnen2(GameState& g) {
    const int r = g.CPokalRunde;
    const int n = cup::tieCount(cup::Competition::CPokal, r);
    // Nothing happens before the round is drawn, or in a round for which the competition has no
    // ties.
    if (r < 7 || n == 0 || g.CPokalAusgelost == 0) return;
    for (int t = 1; t <= n; ++t)
        for (int s = 1; s <= 2; ++s)
            if (!gueltig(g.CPokalPaarungen[t][s])) return;
    Randomize();
    const bool eigenes = userImCPokal(g) && cup::userInTieOne(g, g.CPokalPaarungen);
    const chance::GoalCounter tore = cup::cupGoalsOf(cup::Competition::CPokal);
    for (int t = eigenes ? 2 : 1; t <= n; ++t)
        chance::computeTie(g, g.CPokalPaarungen[t][1], g.CPokalPaarungen[t][2], chance::Variant::FromZero, tore,
                           g.Spieltagstore[t][1], g.Spieltagstore[t][2]);
    if (eigenes) {
        g.Spieltagstore[1][1] = g.ErgebnisTore1;
        g.Spieltagstore[1][2] = g.ErgebnisTore2;
    }
    auto historie = [&](int t) {
        g.CPokalHeimteams[r][t] = g.Teams[g.CPokalPaarungen[t][1]].Name;
        g.CPokalGastteams[r][t] = g.Teams[g.CPokalPaarungen[t][2]].Name;
        g.CPokalHeimtore[r][t] = g.Spieltagstore[t][1];
        g.CPokalGasttore[r][t] = g.Spieltagstore[t][2];
    };
    // Round 13 is the final, a single match: after decideLevel the score is not level, and only
    // the winner keeps ImCPokal.
    if (r == 13) {
        // A level final, the user's too, is decided by one goal for a random side.
        cup::decideLevel(g.Spieltagstore[1][1], g.Spieltagstore[1][2]);
        const bool heimSieg = g.Spieltagstore[1][1] > g.Spieltagstore[1][2];
        const int sieger = g.CPokalPaarungen[1][heimSieg ? 1 : 2];
        // Clubs a damaged field left over never played on; only the winner keeps the mark.
        for (int c = 1; c <= kClubCount; ++c)
            if (c != sieger) g.Teams[c].ImCPokal = kFalse;
        g.Teams[sieger].CPokalsieger = kTrue;
        g.CPokalBeendet = kTrue;
        historie(1);
        return;
    }
    // Even rounds are second legs: the first leg of each tie sits under the same tie number in
    // round r-1's history.
    if (r % 2 == 0) {
        for (int t = 1; t <= n; ++t) {
            Int16& h = g.Spieltagstore[t][1];
            Int16& a = g.Spieltagstore[t][2];
            const int erstHeim = g.CPokalHeimtore[r - 1][t], erstGast = g.CPokalGasttore[r - 1][t];
            // Level on aggregate and on away goals: the deciding goal, also
            // for the user's tie should the match ever deliver one.
            const cup::LegOutcome ausgang = cup::settleTwoLegTie(h, a, erstHeim, erstGast);
            Team& heim = g.Teams[g.CPokalPaarungen[t][1]];
            Team& gast = g.Teams[g.CPokalPaarungen[t][2]];
            const bool heimWeiter = ausgang == cup::LegOutcome::HomeThrough;
            (heimWeiter ? gast : heim).ImCPokal = kFalse;
            cup::knockoutMotivation(heim, gast, heimWeiter, h, a);
        }
    }
    // Every tie of the round goes into the history, first legs too; the second leg and the plan
    // screen read it back.
    for (int t = 1; t <= n; ++t) historie(t);
}

// A club's place is 1 plus the number of group rivals ahead of it on points, then goal difference,
// then goals scored. Clubs level on all three share a place, e.g. 1,1,3,4.
void TabelleBerechnen(GameState& g) {
    for (int gr = 1; gr <= kGruppen; ++gr) {
        int club[5] = {};
        for (int p = 1; p <= 4; ++p) {
            club[p] = clubAt(g, gr, p);
            if (!gueltig(club[p])) continue;
            Team& t = g.Teams[club[p]];
            t.GruppenPlatz = 1;
            t.GruppenTordifferenz = static_cast<Int16>(t.GruppenTore - t.GruppenGegentore);
        }
        for (int j = 1; j <= 4; ++j)
            for (int k = 1; k <= 4; ++k) {
                if (j == k || !gueltig(club[j]) || !gueltig(club[k])) continue;
                const Team& a = g.Teams[club[j]];
                const Team& b = g.Teams[club[k]];
                const bool vorn = b.GruppenPunkte != a.GruppenPunkte ? b.GruppenPunkte > a.GruppenPunkte
                                  : b.GruppenTordifferenz != a.GruppenTordifferenz
                                      ? b.GruppenTordifferenz > a.GruppenTordifferenz
                                      : b.GruppenTore > a.GruppenTore;
                if (vorn) ++g.Teams[club[j]].GruppenPlatz;
            }
    }
}

// Clubs in order of place, and within a shared place in order of group position.
std::vector<int> tabellenReihen(const GameState& g, int gruppe) {
    std::vector<int> reihen;
    for (int platz = 1; platz <= 4; ++platz)
        for (int p = 1; p <= 4; ++p) {
            const int c = clubAt(g, gruppe, p);
            if (gueltig(c) && g.Teams[c].GruppenPlatz == platz) reihen.push_back(c);
        }
    // A place outside 1..4 (a damaged state) still gets its row, at the end.
    for (int p = 1; p <= 4; ++p) {
        const int c = clubAt(g, gruppe, p);
        if (gueltig(c) && std::find(reihen.begin(), reihen.end(), c) == reihen.end()) reihen.push_back(c);
    }
    return reihen;
}

std::string titel(int runde) {
    static const char* const ko[] = {"Achtelfinale Hinspiel", "Achtelfinale Rückspiel", "Viertelfinale Hinspiel",
                                     "Viertelfinale Rückspiel", "Halbfinale Hinspiel", "Halbfinale Rückspiel",
                                     "Finale"};
    if (runde >= 1 && runde <= 6) return "CL - Vorrunde " + std::to_string(runde) + ". Spieltag";
    if (runde >= 7 && runde <= 13) return std::string("CL - ") + ko[runde - 7];
    // Round 14 and anything else outside 1..13 get the plain title.
    return "CL";
}

// ---- results screen ----

void ergebnisseLaden(GameState& g) {
    g.CPokalErsteHaelfte = kTrue;
    g.ErgebnisseBerechnet = kFalse;
}

void ergebnisseAktivieren(GameState& g, const std::vector<std::string>& zeilen) {
    // Computes a round only once; ergebnisseLaden clears the mark for the next round.
    if (g.ErgebnisseBerechnet != 0) return;
    g.ErgebnisseBerechnet = kTrue;
    if (g.CPokalRunde <= 6) {
        // A group matchday needs the template; without it nothing is computed, though the mark
        // stays set.
        if (zeilen.empty()) return;
        SpielplanLaden(g, zeilen);
        ErgebnisseBerechnen(g);
    } else {
        ErgebnisseBerechnen2(g);
    }
}

cup::View ergebnisAnzeige(const GameState& g) {
    cup::View v;
    const int r = g.CPokalRunde;
    v.title = titel(r);
    const int n = cup::tieCount(cup::Competition::CPokal, r);
    const bool gruppe = r >= 1 && r <= 6;
    v.halfButton = gruppe;
    // A knock-out round never drawn was never computed: nothing to show.
    if (!gruppe && g.CPokalAusgelost == 0) return v;
    const auto [erstes, letztes] = cup::shownTies(n, g.CPokalErsteHaelfte != 0);
    for (int k = erstes; k <= letztes; ++k) {
        cup::Row row;
        const int h = g.CPokalPaarungen[k][1], a = g.CPokalPaarungen[k][2];
        row.home = name(g, h);
        row.away = name(g, a);
        // A second leg and the final show the club that is out plain.
        const bool entschieden = !gruppe && (r % 2 == 0 || r == 13);
        row.homeBold = !entschieden || imCPokal(g, h);
        row.awayBold = !entschieden || imCPokal(g, a);
        row.showScore = true;
        row.goals1 = std::to_string(g.Spieltagstore[k][1]);
        row.goals2 = std::to_string(g.Spieltagstore[k][2]);
        // Shows the first leg's score from the view of the second leg's home side. Because tie k's
        // sides were swapped, the first leg's away goals come first: a first leg A 2:1 B shows as
        // (1:2) beside B against A.
        if (!gruppe && r % 2 == 0)
            row.bracket = "(" + std::to_string(g.CPokalGasttore[r - 1][k]) + ":" +
                          std::to_string(g.CPokalHeimtore[r - 1][k]) + ")";
        v.rows.push_back(row);
    }
    return v;
}

void ergebnisseWeiter(GameState& g) {
    g.CPokalRundeAktiv = kFalse;
    // Round 14 means the final has been played; the count never goes past it.
    g.CPokalRunde = static_cast<Int16>(std::min(g.CPokalRunde + 1, 14));
    g.CPokalAusgelost = kFalse;
    // Through round 7 the table is recomputed, and in the first knock-out round settleGroupStage
    // also takes the thirds and fourths out.
    if (g.CPokalRunde <= 7) {
        TabelleBerechnen(g);
        settleGroupStage(g);
    }
}

// After a group matchday the results screen leads on to the table.
bool tabelleFolgt(const GameState& g) { return g.CPokalRunde < 8; }

bool takeAbortNotice(GameState& g) {
    // The notice is read and cleared in one step, so the hub shows it once.
    const bool notice = g.championsAbortNotice;
    g.championsAbortNotice = false;
    return notice;
}

// ---- plan screen ----

void planLaden(GameState& g) {
    // Once the final is played (round 14) the plan shows the final, round 13.
    g.CSpielplanRunde = static_cast<Int16>(std::min<int>(g.CPokalRunde, 13));
    g.CPokalErsteHaelfte = kTrue;
    g.CPokalNeueAuslosung = kFalse;
}

namespace {
void staerke(const GameState& g, int c, bool mitPlatz, std::string& zeile, int& bild) {
    if (!gueltig(c)) return;
    const Team& t = g.Teams[c];
    zeile = (mitPlatz ? "Platz:" + league::blankLed(static_cast<int>(t.GruppenPlatz)) + "  " : std::string()) +
            cup::strengthLine(t);
    bild = league::motivationsBild(t.Motivation);
}
}  // namespace

cup::View planAnzeige(GameState& g, const std::vector<std::string>& zeilen) {
    cup::View v;
    if (g.CPokalRunde <= 6) {
        const int r = std::clamp<int>(g.CSpielplanRunde, 1, 6);
        // The first half shows groups 1..4 and the second groups 5..8, two pairings each.
        const int versatz = g.CPokalErsteHaelfte != 0 ? 0 : 4;
        for (int gr = 1 + versatz; gr <= 4 + versatz && !zeilen.empty(); ++gr)
            for (int j = 1; j <= 2; ++j) {
                const auto [hk, ak] = gruppenPaarung(zeilen, r, j);
                const int h = clubAt(g, gr, hk), a = clubAt(g, gr, ak);
                cup::Row row;
                row.home = name(g, h);
                row.away = name(g, a);
                row.homeBold = row.awayBold = true;
                staerke(g, h, true, row.info1, row.mood1);
                staerke(g, a, true, row.info2, row.mood2);
                v.rows.push_back(row);
            }
        v.title = titel(r);
        v.halfButton = true;
        v.back = r != 1;
        // Paging forward stops at the current round.
        v.forward = r != g.CPokalRunde && r != 13;
        v.play = g.CPokalRundeAktiv == kTrue && g.CPokalRunde >= 1 && !zeilen.empty();
        return v;
    }
    // Only the current, unfinished round shows live pairings with strengths; earlier rounds show
    // their stored names and scores.
    const bool aktuell = g.CSpielplanRunde == g.CPokalRunde && g.CSpielplanRunde != 14;
    if (g.CSpielplanRunde >= 14) g.CSpielplanRunde = 13;
    const int r = std::clamp<int>(g.CSpielplanRunde, 7, 13);
    // The current round shows no ties before it is drawn (nor after a draw that ended the competition).
    const int n = aktuell && g.CPokalAusgelost == 0 ? 0 : cup::tieCount(cup::Competition::CPokal, r);
    for (int k = 1; k <= n; ++k) {
        cup::Row row;
        row.homeBold = row.awayBold = true;
        if (aktuell) {
            const int h = g.CPokalPaarungen[k][1], a = g.CPokalPaarungen[k][2];
            row.home = name(g, h);
            row.away = name(g, a);
            staerke(g, h, false, row.info1, row.mood1);
            staerke(g, a, false, row.info2, row.mood2);
        } else {
            row.home = g.CPokalHeimteams[r][k];
            row.away = g.CPokalGastteams[r][k];
            row.showScore = true;
            row.goals1 = std::to_string(g.CPokalHeimtore[r][k]);
            row.goals2 = std::to_string(g.CPokalGasttore[r][k]);
        }
        v.rows.push_back(row);
    }
    v.title = titel(r);
    v.back = true;
    v.forward = r != g.CPokalRunde && r != 13;
    // Offered also for a round that could not be drawn, so its calendar day still passes.
    v.play = g.CPokalRundeAktiv == kTrue && g.CPokalRunde < 14;
    return v;
}

bool planBlaettern(GameState& g, int richtung) {
    // A backward step that would land on a group round (below 7) leaves CSpielplanRunde as it is
    // and returns true. Otherwise the new round, capped at the current round and at 13, is stored
    // and the result is false; e.g. from 13 with the final played, forward gives 14, which becomes
    // 13.
    int r = g.CSpielplanRunde + richtung;
    if (richtung < 0) {
        if (r < 1) r = 1;
        if (r < 7) return true;  // the shown round stays
    } else {
        if (r > g.CPokalRunde) r = g.CPokalRunde;
        if (r == 14) r = 13;
    }
    g.CSpielplanRunde = static_cast<Int16>(r);
    return false;
}

void haelfteWechseln(GameState& g) { cup::switchHalf(g.CPokalErsteHaelfte); }

bool spielen(GameState& g, const std::vector<std::string>& zeilen) {
    // The calendar day passes even when the user has no match.
    g.SaisonkalenderPosition = static_cast<Int16>(g.SaisonkalenderPosition + 1);
    if (!userImCPokal(g)) return false;
    int h = 0, a = 0;
    if (g.CPokalRunde <= 6) {
        // The user's match is pairing 1 of group A on the current matchday.
        const auto [hk, ak] = gruppenPaarung(zeilen, g.CPokalRunde, 1);
        h = clubAt(g, 1, hk);
        a = clubAt(g, 1, ak);
    } else if (g.CPokalAusgelost != 0) {
        h = g.CPokalPaarungen[1][1];
        a = g.CPokalPaarungen[1][2];
    }
    // A user in the champions league but missing from its match (a damaged
    // state) has no match today.
    if (!gueltig(h) || !gueltig(a) || (h != g.EigenesTeam && a != g.EigenesTeam)) return false;
    cup::handOverTie(g, h, a, 4);
    return true;
}

// ---- group tables ----

void tabelleLaden(GameState& g) {
    g.CTabelleGruppe = 1;
    // Results are shown a half at a time: while round 4 or lower is next, matchdays 1..3 are
    // shown, and after that matchdays 4..6.
    g.CPokalErsteHaelfte = g.CPokalRunde < 5 ? kTrue : kFalse;
    TabelleBerechnen(g);
}

void gruppeWaehlen(GameState& g, int n) {
    g.CTabelleGruppe = static_cast<Int16>(std::clamp(n, 1, kGruppen));
    TabelleBerechnen(g);
}

TabellenAnzeige tabelleAnzeige(const GameState& g, const std::vector<std::string>& zeilen) {
    TabellenAnzeige t;
    const int gr = std::clamp<int>(g.CTabelleGruppe, 1, kGruppen);
    const std::string buchstabe(1, static_cast<char>('A' + gr - 1));
    t.titel = "Tabelle Gruppe " + buchstabe;
    // After the group stage the count stays at the sixth matchday.
    if (g.CPokalRunde >= 2) t.titel += " vom" + league::blankLed(std::min(g.CPokalRunde - 1, 6)) + ". Spieltag";
    using league::blankLed;
    for (int c : tabellenReihen(g, gr)) {
        const Team& m = g.Teams[c];
        TabellenZeile z;
        z.platz = std::to_string(m.GruppenPlatz);
        z.vorplatz = "(" + std::to_string(m.GruppenVorplatz) + ")";
        z.name = m.Name;
        z.verlauf = m.GruppenVerlauf;
        z.siege = blankLed(static_cast<int>(m.GruppenSiege));
        z.unentschieden = blankLed(static_cast<int>(m.GruppenUnentschieden));
        z.niederlagen = blankLed(static_cast<int>(m.GruppenNiederlagen));
        z.punkte = blankLed(static_cast<int>(m.GruppenPunkte));
        z.tore = std::to_string(m.GruppenTore);
        z.gegentore = std::to_string(m.GruppenGegentore);
        z.differenz = blankLed(static_cast<int>(m.GruppenTordifferenz));
        z.eigene = c == g.EigenesTeam;
        t.zeilen.push_back(z);
    }
    if (zeilen.empty()) return t;
    const bool erste = g.CPokalErsteHaelfte != 0;
    for (int i = 1; i <= 3; ++i)
        for (int j = 1; j <= 2; ++j) {
            const int spieltag = erste ? i : i + 3;
            const auto [hk, ak] = gruppenPaarung(zeilen, spieltag, j);
            const int k = 2 * (gr - 1) + j;
            GruppenSpiel s;
            s.heim = name(g, clubAt(g, gr, hk));
            s.gast = name(g, clubAt(g, gr, ak));
            // Played matchdays are those before the current round; their goals come from that
            // round's history at the group's tie number.
            s.ergebnis = spieltag < g.CPokalRunde;
            if (s.ergebnis) {
                s.tore1 = blankLed(static_cast<int>(g.CPokalHeimtore[spieltag][k]));
                s.tore2 = blankLed(static_cast<int>(g.CPokalGasttore[spieltag][k]));
            }
            t.spiele.push_back(s);
        }
    return t;
}

}  // namespace cpokal
}  // namespace frb
