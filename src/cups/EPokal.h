#pragma once
// The European cup's field and draw.
#include "state/GameState.h"

namespace frb {

// Season set-up, after CPokalteams: domestic places, then foreign clubs.
void EuroPokalteams(GameState& g);
// Draws an odd leg anew, or swaps the sides of the leg before for an even one.
void EPokalAuslosung(GameState& g);
// Rollover: the next season's field from the season-end flags.
void nextSeasonEuroField(GameState& g);

}  // namespace frb
