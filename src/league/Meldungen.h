#pragma once
// The milestones of the user's club that are settled before the season ends:
// relegation, promotion, staying up, a European cup place, promotion out of
// reach, a champions league place and the championship.
#include <vector>

#include "state/GameState.h"

namespace frb::league {

constexpr int kMeldungen = 7;

// The milestones k = 0..6 due now and not yet shown this season, ascending.
// Judged on the places and points the table ranked last, against the points
// still to be won. Reads MeldungGezeigt and changes nothing.
std::vector<int> faelligeMeldungen(const GameState& g);

// The text announcing milestone k.
const char* meldungText(int k);

}  // namespace frb::league
