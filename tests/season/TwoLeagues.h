#pragma once
// Two domestic leagues in a fresh game state: clubs 1..n play league 1,
// clubs n+1..2n league 2, named "Klub k"; club c owns strikers 3c-2..3c.
// The user's league is listed in Ligateams in index order.
#include <memory>
#include <string>

#include "Strikers.h"
#include "state/GameState.h"

namespace frb::testing {

inline std::unique_ptr<GameState> makeTwoLeagues(int n, int eigenesTeam, int ligen = 2) {
    auto g = std::make_unique<GameState>();
    g->AnzahlTeams = static_cast<Int16>(n);
    g->AnzahlRunden = 1;
    g->AnzahlSpieltage = static_cast<Int16>(n - 1);
    g->AnzahlLigen = static_cast<Int16>(ligen);
    g->AnzahlAufAbsteiger = 3;
    g->CPokalPlaetze = 2;
    g->EPokalPlaetze = 3;
    g->LigaAktiv = kTrue;
    g->CPokalAktiv = kTrue;
    g->EPokalAktiv = kTrue;
    for (int c = 1; c <= kClubCount; ++c) {
        Team& t = g->Teams[c];
        t.Name = "Klub " + std::to_string(c);
        t.Offensive = 6, t.Defensive = 6;
        t.Platz = 1;
        if (c <= n) t.Liga = 1;
        else if (c <= 2 * n && ligen == 2) t.Liga = 2;
        test::threeStrikers(*g, c, [c](int s) { return "Stürmer " + std::to_string(3 * c - 3 + s); });
    }
    g->EigenesTeam = static_cast<Int16>(eigenesTeam);
    g->EigeneLiga = g->Teams[eigenesTeam].Liga;
    const int erster = g->EigeneLiga == 1 ? 1 : n + 1;
    for (int k = 1; k <= n; ++k) {
        g->Ligateams[k] = static_cast<Int16>(erster + k - 1);
        if (erster + k - 1 == eigenesTeam) g->EigeneSchluesselzahl = static_cast<Int16>(k);
    }
    return g;
}

}  // namespace frb::testing
