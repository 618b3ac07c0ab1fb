#pragma once
// Ranking of the user's league in its total, home and away tables.
#include "state/GameState.h"

namespace frb {

// Ranks the clubs of key numbers 1..AnzahlTeams: goal differences, then
// place = 1 + clubs with more points, or equal points and a better
// difference, or equal points and difference and more goals (clubs equal in
// all three share a place). Writes Platz and element LigaSpieltag of
// Platzverlauf; home and away tables likewise after saving their previous
// places. Vorplatz of the total table belongs to the matchday booking.
// Does nothing when the league size or a club index is out of range.
void LigaTabelleBerechnen(GameState& g);

}  // namespace frb
