#pragma once
// The club choice's list and the season set-up behind its "weiter".
#include <string>
#include <vector>

#include "state/GameState.h"

namespace frb {

struct ClubEntry {
    std::string text;  // "1. Liga: " or "2. Liga: " and the club's name
    Int16 club = 0;
};

// The club choice's load: without a league clubs 1..18 and 19..36 form two
// leagues of 18; the listed clubs, first league first, get their list
// position and place 1; the European places and the promotion places are
// capped at half the league; the rounds reached are emptied.
std::vector<ClubEntry> clubList(GameState& g);

// The set-up for the club at the 1-based list position: the season progress
// back to a fresh run's, the user's club, league and key numbers (shuffled
// by 100 swaps when the league is played), the fields of the competitions
// that are on, the calendar, motivation 50 in the user's league and the
// season targets. False, and nothing changed, for a position off the list.
bool seasonSetup(GameState& g, const std::vector<ClubEntry>& list, int position);

}  // namespace frb
