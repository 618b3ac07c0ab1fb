/*
 * Ranks the strikers for one of six goal scopes and turns that ranking into display rows.
 * rangieren asks genommen which strikers the scope takes, reads each one's goal counter through
 * tore, and writes a competition rank into Spieler.Rang. GesamtAnzeigen later reads only those
 * Rang values, so its rows follow whichever scope was ranked last; the scope passed to it only
 * picks the goal column. Each *Berechnen wrapper ranks one fixed scope.
 */
#include "league/TorTabelle.h"

#include <cmath>

namespace frb::tortabelle {

namespace {

bool vereinGueltig(int c) { return c >= 1 && c <= kClubCount; }

// A striker is taken only with at least one goal in the scope's counter. Intern then keeps only
// the user's club and Saison only clubs of the user's league, while the cup scopes and Gesamt take
// every scorer. The club number is range-checked before it indexes Teams.
bool genommen(const GameState& g, int bereich, int k) {
    if (tore(g, bereich, k) <= 0) return false;
    const Spieler& s = g.Spielerliste[k];
    switch (bereich) {
        case Intern:
            return s.Teamnummer == g.EigenesTeam;
        case Saison:
            return vereinGueltig(s.Teamnummer) && g.Teams[s.Teamnummer].Liga == g.EigeneLiga;
        default:
            return true;
    }
}

}  // namespace

int tore(const GameState& g, int bereich, int k) {
    const Spieler& s = g.Spielerliste[k];
    switch (bereich) {
        case Gesamt:
        case Intern:
            return s.Gesamttore;
        case Saison:
            return s.Ligatore;
        case Pokal:
            return s.Pokaltore;
        case EPokal:
            return s.EPokaltore;
        case CPokal:
            return s.CPokaltore;
        default:
            return 0;
    }
}

// Ties share a place and the next place is skipped. Goals 5, 5, 3 give ranks 1, 1, 3, because each
// striker counts only the taken strikers with strictly more goals. Rang is first reset to 1 or 0,
// so strikers the scope drops end at 0.
void rangieren(GameState& g, int bereich) {
    // Sized one larger because striker indexes run from 1.
    bool dabei[kStrikerCount + 1] = {};
    int t[kStrikerCount + 1] = {};
    for (int k = 1; k <= kStrikerCount; ++k) {
        dabei[k] = genommen(g, bereich, k);
        t[k] = tore(g, bereich, k);
        g.Spielerliste[k].Rang = dabei[k] ? 1 : 0;
    }
    for (int i = 1; i <= kStrikerCount; ++i) {
        if (!dabei[i]) continue;
        int rang = 1;
        for (int j = 1; j <= kStrikerCount; ++j)
            if (j != i && dabei[j] && t[i] < t[j]) ++rang;
        g.Spielerliste[i].Rang = static_cast<Int16>(rang);
    }
}

void TabelleBerechnen(GameState& g) { rangieren(g, Gesamt); }
void InternBerechnen(GameState& g) { rangieren(g, Intern); }
void SaisonBerechnen(GameState& g) { rangieren(g, Saison); }
void PokalBerechnen(GameState& g) { rangieren(g, Pokal); }
void EPokalBerechnen(GameState& g) { rangieren(g, EPokal); }
void CPokalBerechnen(GameState& g) { rangieren(g, CPokal); }

std::string quoteText(double q, char dezimalzeichen) {
    // Zero, negative and NaN rates all fail the test and give "0".
    if (!(q > 0)) return "0";
    // Cut, not rounded, to tenths. 0.39 gives 3 tenths, so "0,3". 1.04 gives 10 tenths, so "1"
    // with no decimal part.
    const long long zehntel = static_cast<long long>(std::floor(q * 10));
    std::string text = std::to_string(zehntel / 10);
    if (zehntel % 10 != 0) text += dezimalzeichen + std::to_string(zehntel % 10);
    return text;
}

std::vector<Zeile> GesamtAnzeigen(const GameState& g, int bereich, char dezimalzeichen) {
    std::vector<Zeile> zeilen;
    // Walks places 1..15 and, for each place, the strikers in Spielerliste order, so rows come
    // sorted by place and ties keep table order. The size check stops at 15 rows even inside a
    // tied place. A place skipped by a tie yields no row.
    for (int v = 1; v <= kZeilen; ++v) {
        for (int k = 1; k <= kStrikerCount && static_cast<int>(zeilen.size()) < kZeilen; ++k) {
            const Spieler& s = g.Spielerliste[k];
            if (s.Rang != v) continue;
            Zeile z;
            z.platz = v;
            z.spieler = k;
            // A club number outside 1..kClubCount is shown as no club, with an empty club name.
            z.verein = vereinGueltig(s.Teamnummer) ? s.Teamnummer : 0;
            z.name = s.Name;
            z.vereinName = z.verein ? g.Teams[z.verein].Name : std::string();
            z.tore = tore(g, bereich, k);
            z.chancen = s.Chancen;
            z.quote = quoteText(s.Trefferquote, dezimalzeichen);
            z.eigenerVerein = s.Teamnummer == g.EigenesTeam;
            zeilen.push_back(std::move(z));
        }
    }
    return zeilen;
}

}  // namespace frb::tortabelle
