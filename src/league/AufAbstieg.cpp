/*
 * Sets the season-end flags of the user's league from an ordered list of club indices. AufAbstieg
 * checks its input, clears the flags on clubs 1..36 and sets promotion and relegation, then
 * champions league and European places, then marks the work done. saisonendeFlaggen feeds it the
 * total table's order, once, at the last matchday. aufAbstiegNachLaden rebuilds the once-only mark
 * after a load from the flags it leaves behind.
 */
#include "league/AufAbstieg.h"

#include <algorithm>

#include "base/Random.h"
#include "league/Spielplan.h"
#include "league/Tabelle.h"

namespace frb {

namespace {
// Flags are cleared and searched over club indices 1..36.
constexpr int kDomestic = 36;
}

void AufAbstieg(GameState& g, const std::vector<int>& rows) {
    const int n = g.AnzahlTeams;
    if (!league::ligaGroesseGueltig(n) || static_cast<int>(rows.size()) != n) return;
    for (int c : rows)
        if (c < 1 || c > kDomestic) return;
    auto row = [&](int r) -> Team& { return g.Teams[rows[static_cast<std::size_t>(r - 1)]]; };
    // Caps each count at what the league can hold. For example, n = 18 with AnzahlAufAbsteiger =
    // 12 gives a = 9.
    const int a = std::min<int>(g.AnzahlAufAbsteiger, n / 2);
    const int c = std::min<int>(g.CPokalPlaetze, n);
    const int e = std::min<int>(g.EPokalPlaetze, n);

    // Cleared first so that flags from an earlier run never survive into this one.
    for (int k = 1; k <= kDomestic; ++k) g.Teams[k].Absteiger = g.Teams[k].Aufsteiger = kFalse;
    if (g.AnzahlLigen == 2) {
        const bool ersteLiga = g.EigenesTeam >= 1 && g.EigenesTeam <= kClubCount && g.Teams[g.EigenesTeam].Liga == 1;
        // The table rows belong to the user's league. The other league's movers are not ranked
        // here, so they are taken by ascending club index in league 1 and by descending club index
        // in league 2.
        if (ersteLiga) {
            for (int r = n; r > n - a; --r) row(r).Absteiger = kTrue;
            int gefunden = 0;
            for (int k = 1; k <= kDomestic && gefunden < a; ++k)
                if (g.Teams[k].Liga == 2) g.Teams[k].Aufsteiger = kTrue, ++gefunden;
        } else {
            for (int r = 1; r <= a; ++r) row(r).Aufsteiger = kTrue;
            int gefunden = 0;
            for (int k = kDomestic; k >= 1 && gefunden < a; --k)
                if (g.Teams[k].Liga == 1) g.Teams[k].Absteiger = kTrue, ++gefunden;
        }
    }

    // A club can still take a cup place only if it is in league 1, not relegated and without a
    // champions league place.
    auto frei = [&](const Team& t) { return t.Liga == 1 && t.Absteiger == kFalse && t.CPokalStartrecht == kFalse; };
    for (int k = 1; k <= kDomestic; ++k) g.Teams[k].CPokalStartrecht = kFalse;
    if (g.EigeneLiga == 1) {
        for (int r = 1; r <= c; ++r) row(r).CPokalStartrecht = kTrue;
    } else {
        // One place only: the other goes to the league-1 champion that the
        // winner screen draws. The walk ends at the last domestic club.
        const int d = static_cast<int>(n / 2.0 * Rnd());
        int gefunden = 0;
        for (int k = std::max(d, 1); k <= kDomestic && gefunden < c - 1; ++k)
            if (frei(g.Teams[k])) g.Teams[k].CPokalStartrecht = kTrue, ++gefunden;
    }

    for (int k = 1; k <= kDomestic; ++k) g.Teams[k].EPokalStartrecht = kFalse;
    if (g.EigeneLiga == 1) {
        // Without the champions league its places are no places: the
        // European zone and its message start at row 1, and so do the flags.
        const int erste = g.CPokalAktiv == kTrue ? c + 1 : 1;
        for (int r = erste; r < erste + e && r <= n; ++r) row(r).EPokalStartrecht = kTrue;
        row(1).Meister = kTrue;
    } else {
        // The user is in league 2, so the European places go to the first e free league-1 clubs by
        // index.
        int gefunden = 0;
        for (int k = 1; k <= kDomestic && gefunden < e; ++k)
            if (frei(g.Teams[k])) g.Teams[k].EPokalStartrecht = kTrue, ++gefunden;
    }
    g.AufAbstiegBerechnet = kTrue;
}

void saisonendeFlaggen(GameState& g) {
    // Runs only on the last matchday of a season that has matchdays, and only while
    // AufAbstiegBerechnet is still false.
    if (g.AnzahlSpieltage < 1 || g.LigaSpieltag != g.AnzahlSpieltage || g.AufAbstiegBerechnet != kFalse) return;
    std::vector<int> rows;
    for (const TabellenZeile& z : tabellenZeilen(g)) rows.push_back(z.verein);
    AufAbstieg(g, rows);
}

void aufAbstiegNachLaden(GameState& g) {
    bool gesetzt = false;
    // The mark is set only on the last matchday, and only when some club carries Meister or
    // Aufsteiger.
    if (g.LigaSpieltag == g.AnzahlSpieltage)
        for (int k = 1; k <= kDomestic; ++k)
            if (g.Teams[k].Meister == kTrue || g.Teams[k].Aufsteiger == kTrue) gesetzt = true;
    g.AufAbstiegBerechnet = gesetzt ? kTrue : kFalse;
}

}  // namespace frb
