#pragma once
// A small league in a fresh game state: key number k plays as club 10 + k,
// named "Verein k", and club c owns strikers 3c-2, 3c-1 and 3c.
#include <memory>
#include <string>

#include "state/GameState.h"

namespace frb::testing {

inline int clubOf(int key) { return 10 + key; }
inline int firstStriker(int club) { return 3 * club - 2; }

inline std::unique_ptr<GameState> makeLeague(int n, int runden = 2) {
    auto g = std::make_unique<GameState>();
    g->AnzahlTeams = static_cast<Int16>(n);
    g->AnzahlRunden = static_cast<Int16>(runden);
    for (int c = 1; c <= kClubCount; ++c) {
        g->Teams[c].Name = "Verein " + std::to_string(c - 10);
        g->Teams[c].Offensive = 5;
        g->Teams[c].Defensive = 5;
        g->Teams[c].Motivation = 50;
        g->Teams[c].Platz = 1;
        for (int s = 0; s < 3; ++s) {
            Spieler& sp = g->Spielerliste[firstStriker(c) + s];
            sp.Teamnummer = static_cast<Int16>(c);
            sp.Name = "Stürmer " + std::to_string(firstStriker(c) + s);
        }
    }
    for (int k = 1; k <= n; ++k) {
        g->Ligateams[k] = static_cast<Int16>(clubOf(k));
        g->Teams[clubOf(k)].Liga = 1;
    }
    g->EigeneLiga = 1;
    g->EigeneSchluesselzahl = 1;
    g->EigenesTeam = static_cast<Int16>(clubOf(1));
    return g;
}

}  // namespace frb::testing
