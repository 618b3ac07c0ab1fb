#pragma once
// The default season as the wizard leaves it with "qualifiziert" ticked:
// our team file, two leagues of 18 (1-18 / 19-36), two legs, every
// competition on, the first club of the first league; the hub activated and
// the user's matches quick-simulated. Shared by the benchmarks that play
// or save a real season and the idle measurement (tools/idle_state.cpp).
#include <cstdlib>
#include <memory>

#include "season/LeagueChoice.h"
#include "season/Saisonlauf.h"
#include "season/SeasonDriver.h"
#include "season/SeasonOptions.h"
#include "season/SeasonSetup.h"
#include "state/TeamFile.h"

namespace frb::bench {

// The wizard's steps on g, up to the hub's first activation; the settings
// in g stay as they are.
inline void defaultSeasonSetUp(GameState& g) {
    if (Variablen(g, FRB_DATA_DIR "/teams.txt")) std::abort();
    optionen::Form f = optionen::load(g);
    optionen::toggle(g, f, optionen::kQualifiziert);
    optionen::weiter(g, "Benchsaison", "");
    clearLeagues(g);
    LeagueTicks ticks = LeagueTicks::forOptions(g);
    ticks.preset();
    writeLeagues(g, ticks);
    if (!seasonSetup(g, clubList(g), 1)) std::abort();
}

inline std::unique_ptr<GameState> defaultSeason() {
    auto g = std::make_unique<GameState>();
    defaultSeasonSetUp(*g);
    saison::hubAktivierung(*g);
    g->Simulation = 1;
    return g;
}

}  // namespace frb::bench
