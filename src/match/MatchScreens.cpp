/*
 * Small rules shared by the friendly set-up and the match and result screens: the club a
 * remembered choice falls back to, the kit side 2 wears, rating ticks, the friendly hand-over, and
 * how many goal lines are shown.
 */
#include "match/MatchScreens.h"

#include <algorithm>
#include <cmath>

#include "match/Match.h"

namespace frb {

int friendlyClub(int remembered, int fallback) {
    return remembered >= 1 && remembered <= kClubCount ? remembered : fallback;
}

int opponentKit(int homeKit1, int homeKit2, int awayKit2) {
    // floor(kit / 10) is the tens digit. Kits 23 and 27 are both colour 2, so side 2 changes to
    // its away kit.
    const auto colour = [](int kit) { return static_cast<int>(std::floor(kit / 10.0)); };
    return colour(homeKit2) == colour(homeKit1) ? awayKit2 : homeKit2;
}

int ratingTicks(double rating) {
    int n = 0;
    // A rating of 5.5 ticks boxes 1..5.
    for (int i = 1; i <= kRatingBoxes; ++i)
        if (i <= rating) ++n;
    return n;
}

void friendlyHandOver(GameState& g, int club1, int club2) {
    g.HeimNr = static_cast<Int16>(club1);
    g.GastNr = static_cast<Int16>(club2);
    handOver(g, club1, club2, 1, 0);
}

int shownGoalLines(const GameState& g, int labels) {
    return std::clamp<int>(g.TorZeilenAnzahl, 0, std::min(labels, kMaxGoalLines));
}

}  // namespace frb
