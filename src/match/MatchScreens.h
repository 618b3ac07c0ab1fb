#pragma once
// Rules behind the friendly set-up and the result screen: which club a
// remembered choice stands for, what the set-up shows of a club, and how a
// friendly is handed over. No Qt here.
#include "state/GameState.h"

namespace frb {

// The club a remembered choice selects. A value outside the club table (a
// missing settings file leaves 0) selects the fallback instead, so the
// screen always shows a real club.
int friendlyClub(int remembered, int fallback);

// The kit side 2 wears: its away kit when both home kits have the same
// shirt colour (tens digit), else its home kit.
int opponentKit(int homeKit1, int homeKit2, int awayKit2);

// Ticks out of eight boxes for a rating: box i is ticked when i <= rating.
constexpr int kRatingBoxes = 8;
int ratingTicks(double rating);

// Side 1 is the user's club at home, side 2 the computer's; no competition.
void friendlyHandOver(GameState& g, int club1, int club2);

// Goal lines the result screen shows with its labels: the first ones in
// the order they were scored, never more than the table holds.
int shownGoalLines(const GameState& g, int labels);

}  // namespace frb
