/*
 * Reads the end-of-season flags and goal counters to name the winners and top scorers. Titles go
 * into the Chronik record selected by Saisonzaehler. chronikEintrag gives that record or null, and
 * each writer checks for null first. torschuetzenkoenig serves the league and all three cups
 * through a pointer to the chosen Spieler counter, just as pokalSiegerErmitteln picks its member
 * pointers by cup. ligaEinsMeister keeps its draw in PokalReserveZahl, so repeated calls name the
 * same club.
 */
#include "season/SiegerWahl.h"

#include <algorithm>

#include "base/Random.h"

namespace frb::saison {

namespace {
constexpr int kDomestic = 36;

std::string vereinsname(const GameState& g, int club) {
    return club >= 0 && club <= kClubCount ? g.Teams[club].Name : std::string();
}
}  // namespace

Saisonhistorie* chronikEintrag(GameState& g) {
    // The record count comes from the array's size, so a Saisonzaehler at or past it gives null
    // and nothing is recorded.
    constexpr int kRecords = static_cast<int>(sizeof(g.Chronik) / sizeof(g.Chronik[0]));
    return g.Saisonzaehler >= 0 && g.Saisonzaehler < kRecords ? &g.Chronik[g.Saisonzaehler] : nullptr;
}

int torschuetzenkoenig(const GameState& g, Int16 Spieler::*tore) {
    int best = 0, bestTore = 0;
    for (int s = 1; s <= kStrikerCount; ++s)
        if (g.Spielerliste[s].*tore > bestTore) best = s, bestTore = g.Spielerliste[s].*tore;
    return best;
}

PokalSieger pokalSiegerErmitteln(GameState& g, Pokal p) {
    // The national cup is searched among clubs 1..36 only; the European cups search up to
    // kClubCount.
    const int bis = p == Pokal::National ? kDomestic : kClubCount;
    Bool16 Team::*gewonnen = p == Pokal::National ? &Team::Pokalsieger
                             : p == Pokal::Euro   ? &Team::EPokalsieger
                                                  : &Team::CPokalsieger;
    Int16 Spieler::*tore = p == Pokal::National ? &Spieler::Pokaltore
                           : p == Pokal::Euro   ? &Spieler::EPokaltore
                                                : &Spieler::CPokaltore;
    Bool16 Saisonhistorie::*titel = p == Pokal::National ? &Saisonhistorie::Pokaltitel
                                    : p == Pokal::Euro   ? &Saisonhistorie::EPokaltitel
                                                         : &Saisonhistorie::CPokaltitel;
    Bool16 Saisonhistorie::*koenig = p == Pokal::National ? &Saisonhistorie::Pokaltorschuetzenkoenig
                                     : p == Pokal::Euro   ? &Saisonhistorie::EPokaltorschuetzenkoenig
                                                          : &Saisonhistorie::CPokaltorschuetzenkoenig;
    Saisonhistorie* h = chronikEintrag(g);
    PokalSieger s;
    // The loop does not stop at a match, so with several flagged clubs the last one's name is
    // kept.
    for (int k = 1; k <= bis; ++k)
        if (g.Teams[k].*gewonnen == kTrue) {
            s.sieger = g.Teams[k].Name;
            if (k == g.EigenesTeam && h) h->*titel = kTrue;
        }
    if (const int best = torschuetzenkoenig(g, tore)) {
        s.torschuetze = g.Spielerliste[best].Name;
        s.torschuetzenVerein = vereinsname(g, g.Spielerliste[best].Teamnummer);
        if (best == g.KarriereSpieler && h) h->*koenig = kTrue;
    }
    return s;
}

int ligaEinsMeister(GameState& g) {
    // A club drawn earlier is returned at once, so the draw and the place it grants happen only
    // once.
    if (g.PokalReserveZahl >= 1 && g.PokalReserveZahl <= kDomestic) return g.PokalReserveZahl;
    int plaetze = 0, kandidaten = 0;
    for (int k = 1; k <= kDomestic; ++k) {
        const Team& t = g.Teams[k];
        if (t.Liga != 1) continue;
        if (t.CPokalStartrecht == kTrue) ++plaetze;
        else ++kandidaten;
    }
    // No draw while league 1 already holds CPokalPlaetze places, or when every league-1 club has
    // one.
    if (plaetze >= g.CPokalPlaetze || kandidaten == 0) return 0;
    Randomize();
    const int d = std::max(1, static_cast<int>(g.AnzahlTeams / 2.0 * Rnd()));
    // Counting on past the last club starts again at the first: the d-th
    // candidate of that endless walk, found in one pass.
    int rest = (d - 1) % kandidaten + 1;
    for (int k = 1; k <= kDomestic; ++k) {
        Team& t = g.Teams[k];
        if (t.Liga != 1 || t.CPokalStartrecht == kTrue) continue;
        if (--rest == 0) {
            t.CPokalStartrecht = kTrue;
            g.PokalReserveZahl = static_cast<Int16>(k);
            return k;
        }
    }
    return 0;
}

LigaSieger ligaSiegerErmitteln(GameState& g) {
    LigaSieger s;
    Saisonhistorie* h = chronikEintrag(g);
    if (g.LigaAktiv == kTrue) {
        // The Meister flags are read only when the user plays league 1; in league 2 the champion
        // comes from the draw.
        if (g.EigeneLiga == 1) {
            for (int k = 1; k <= kDomestic; ++k)
                if (g.Teams[k].Meister == kTrue) {
                    s.meister = g.Teams[k].Name;
                    if (k == g.EigenesTeam && h) h->Meistertitel = kTrue;
                }
        } else if (const int k = ligaEinsMeister(g)) {
            s.meister = g.Teams[k].Name;
        }
    }
    if (const int best = torschuetzenkoenig(g, &Spieler::Ligatore)) {
        s.torschuetze = g.Spielerliste[best].Name;
        s.torschuetzenVerein = vereinsname(g, g.Spielerliste[best].Teamnummer);
        // The league top-scorer title is entered only for a career striker playing league 1.
        if (best == g.KarriereSpieler && g.EigeneLiga == 1 && h) h->Ligatorschuetzenkoenig = kTrue;
        s.zweiteLiga = g.EigeneLiga == 2;
    }
    if (g.LigaAktiv == kTrue && g.AnzahlLigen == 2) {
        s.listen = true;
        for (int k = 1; k <= kDomestic; ++k) {
            // Each list stops at four names, whatever the number of flagged clubs.
            if (g.Teams[k].Absteiger == kTrue && s.absteiger.size() < 4) s.absteiger.push_back(g.Teams[k].Name);
            if (g.Teams[k].Aufsteiger == kTrue && s.aufsteiger.size() < 4) s.aufsteiger.push_back(g.Teams[k].Name);
        }
    }
    return s;
}

}  // namespace frb::saison
