#include "cups/Pokal.h"

namespace frb {

// Placeholders until the competition is played: each leaves the state as it is.
void Pokalteams(GameState&) {}
void PokalAuslosung(GameState&) {}
void nextSeasonCupField(GameState&) {}

}  // namespace frb
