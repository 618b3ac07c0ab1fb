#pragma once
// A season without windows: each step calls the rules that the screens call
// on that road, in the screens' order, so a whole season runs in a test or
// a benchmark. The league is driven so far; the cup days come with their
// competitions.
#include <string>

#include "state/GameState.h"

namespace frb::saison {

// One calendar day from the hub's "weiter" to the hub: for a league
// matchday the plan's "spielen", the quick simulation, the result, the
// matchday's booking and the table with its season-end flags. Returns a
// German message when the day cannot be played (nothing then advances).
std::string tagSpielen(GameState& g, const std::string& ordner);

// Every day still in the calendar; stops at the first failing day and returns its message.
std::string saisonSpielen(GameState& g, const std::string& ordner);

// "Saisonergebnis": the winner screens' rules in their opening order.
void saisonergebnis(GameState& g);

// "Neue Saison": the rollover, the hub's set-up and activation at day 0 of
// the next season, and the season marks.
void neueSaison(GameState& g);

}  // namespace frb::saison
