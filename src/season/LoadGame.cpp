#include "season/LoadGame.h"

#include "champions/CPokal.h"
#include "league/AufAbstieg.h"
#include "state/SaveGame.h"

namespace frb {

bool SpielstandLaden(GameState& g, const std::string& path, std::string* error) {
    if (!SpielstandLesen(g, path, error)) return false;
    aufAbstiegNachLaden(g);
    // A game saved right after the sixth group matchday by an older program
    // still holds all 32 group clubs: the hub's draws need the settled groups.
    settleGroupStage(g);
    return true;
}

}  // namespace frb
