#pragma once
// A season set up while the game state still holds another one (the hub's
// "<" and then "Neue Saison", a loaded game, a finished season) must start
// as clean as the first season of a fresh run.
#include "state/GameState.h"

namespace frb {

// Returns all season progress to the values a fresh run of the program has:
// the calendar position and the league and cup progress (flags, round
// counters, pairings, scores, histories, CPokalGruppen, the national cup
// round unset, the reserve values), every club's table rows, result lines,
// place history, season mark, season-end, title and membership flags and
// group fields, the strikers' season figures (records 0..222), Chronik,
// the winner screens' flags, and with the career mode off the career
// striker's record and slot. Team.Platz becomes 1 for the clubs of the
// club list (Listenplatz > 0), as the club choice leaves it, else 0.
//
// Kept: the season options, the calendar and its length, the user's club
// and league, the club and striker identities and ratings, Team.Liga and
// Team.Listenplatz of clubs 1..36, every club's motivation and season target, the
// settings, the career mode and name, Saisonzaehler and the save names.
void resetSeasonProgress(GameState& g);

}  // namespace frb
