#pragma once
// A season without windows: each step calls the rules that the screens call
// on that road, in the screens' order, so a whole season runs in a test or
// a benchmark: league matchdays, national cup rounds, European cup legs and
// the champions league's group matchdays and knock-out rounds, the user's
// matches quick-simulated.
#include <functional>
#include <string>

#include "state/GameState.h"

namespace frb::saison {

// Where the results screens' autosave goes (a file, memory, nowhere); none
// skips it.
using Autosave = std::function<void(GameState&)>;

// One calendar day from the hub's "weiter" back to the hub's activation with
// its draws: the plan screen's load and "spielen", the user's match when he
// plays, the results screen's computation, "weiter" and autosave, then the
// table (league, champions league groups) where the screens show one. Any
// cancelled competition's notice is taken as the hub tells it. Returns a
// German message when the day cannot be played.
std::string tagSpielen(GameState& g, const std::string& ordner, const Autosave& autosave = {});

// Every day still in the calendar; stops at the first failing day and returns its message.
std::string saisonSpielen(GameState& g, const std::string& ordner, const Autosave& autosave = {});

// "Saisonergebnis": the winner screens' rules in their opening order.
void saisonergebnis(GameState& g);

// "Neue Saison": the rollover, the hub's set-up and activation at day 0 of
// the next season, and the season marks.
void neueSaison(GameState& g);

}  // namespace frb::saison
