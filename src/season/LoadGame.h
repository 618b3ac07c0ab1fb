#pragma once
// Loading a saved game to play it on. The save reader (state/SaveGame.h)
// knows the file alone; what the rules owe a game read from it before play
// goes on is done here, so every loader of a game to be played (the load
// screen, tests and benches that load and continue) goes the same road.
#include <string>

#include "state/GameState.h"

namespace frb {

// The loader: reads the save game at path (SpielstandLesen) and, when it is
// sound, tells from the loaded flags whether the season-end flags of a last
// matchday have run (AufAbstiegBerechnet is not saved) and settles a group
// stage saved before its settlement; the game counts as unchanged since its
// save. On refusal g is untouched and *error (when given) holds the message.
bool SpielstandLaden(GameState& g, const std::string& path, std::string* error);

}  // namespace frb
