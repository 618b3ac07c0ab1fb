#pragma once
// The season-end flags of the user's league: champion, promoted and
// relegated clubs, and the champions league and European places of league 1.
#include <vector>

#include "state/GameState.h"

namespace frb {

// Sets the flags from the final total table. rows holds the club index of
// table rows 1..N in their order (places ascending, shared places in key
// order). The flags go by index, so a same-named club elsewhere is never
// touched. The user in league 2 draws the one champions league place of
// league 1 that is not the champion's. Sets AufAbstiegBerechnet. Does
// nothing when rows does not hold AnzahlTeams valid clubs.
void AufAbstieg(GameState& g, const std::vector<int>& rows);

// The table's part at every ranking: at the last matchday, once per season
// (AufAbstiegBerechnet), the flags from the rows of the total table.
void saisonendeFlaggen(GameState& g);

// After a game is loaded: AufAbstiegBerechnet is not saved, but a last
// matchday whose flags have run shows by them (every run sets Meister or
// Aufsteiger, the rollover clears both), so the table does not run them a
// second time over the loaded ones.
void aufAbstiegNachLaden(GameState& g);

}  // namespace frb
