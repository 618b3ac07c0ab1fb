#pragma once
// The champions league's field, group draw and knock-out draw.
#include "state/GameState.h"

namespace frb {

// Season set-up: 30 foreign clubs drawn into the groups, two domestic clubs at A1 and B1.
void CPokalteams(GameState& g);
// Knock-out draw of CPokalRunde 7..13.
void CPokalAuslosung(GameState& g);
// Rollover: the next season's groups from the season-end flags.
void nextSeasonChampionsField(GameState& g);

}  // namespace frb
