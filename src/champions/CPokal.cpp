#include "champions/CPokal.h"

namespace frb {

// Placeholders until the competition is played: each leaves the state as it is.
void CPokalteams(GameState&) {}
void CPokalAuslosung(GameState&) {}
void nextSeasonChampionsField(GameState&) {}

}  // namespace frb
