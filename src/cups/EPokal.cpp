#include "cups/EPokal.h"

namespace frb {

// Placeholders until the competition is played: each leaves the state as it is.
void EuroPokalteams(GameState&) {}
void EPokalAuslosung(GameState&) {}
void nextSeasonEuroField(GameState&) {}

}  // namespace frb
