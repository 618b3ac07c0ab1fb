#pragma once
// The national cup's field and draw.
#include "state/GameState.h"

namespace frb {

// Season set-up: clubs 1..36 enter, four of 19..36 (never the user's club) sit it out.
void Pokalteams(GameState& g);
// Draws the ties of round PokalRunde among the clubs still in the cup.
void PokalAuslosung(GameState& g);
// Rollover: the next season's field and its first-round draw.
void nextSeasonCupField(GameState& g);

}  // namespace frb
