#pragma once
// The default season as the wizard leaves it with "qualifiziert" ticked:
// our team file, two leagues of 18 (1-18 / 19-36), two legs, every
// competition on, the first club of the first league; the hub activated and
// the user's matches quick-simulated. Shared by the benchmarks that play
// or save a real season and the idle measurement (tools/idle_state.cpp).
#include <cstdlib>
#include <memory>

#include "season/SeasonDriver.h"
#include "season/SeasonOptions.h"

namespace frb::bench {

// The wizard's steps on g, up to the hub, which the caller opens; the
// settings in g stay as they are.
inline void defaultSeasonSetUp(GameState& g, bool activateHub = false) {
    saison::NewGame wahl;
    wahl.teamDatei = FRB_DATA_DIR "/teams.txt";
    wahl.boxes = {optionen::kQualifiziert};
    wahl.saisonname = "Benchsaison";
    wahl.activateHub = activateHub;
    if (!saison::neuesSpiel(g, wahl).empty()) std::abort();
}

inline std::unique_ptr<GameState> defaultSeason() {
    auto g = std::make_unique<GameState>();
    defaultSeasonSetUp(*g, true);
    g->Simulation = 1;
    return g;
}

}  // namespace frb::bench
