#pragma once
#include "state/GameState.h"

namespace frb {

// Every club of Ligateams(1..AnzahlTeams) gets its season target: 1 + the
// clubs of that list with a strictly higher attack rating, at most 16.
// Other clubs keep theirs. Does nothing when the league size is out of range.
void SaisonzielBerechnen(GameState& g);

}  // namespace frb
