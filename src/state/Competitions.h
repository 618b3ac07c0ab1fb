#pragma once
// The shape of the three cup competitions as the game state and the save
// game hold them: their rounds, the ties of each round and the days each
// takes in the season calendar. The cups play by these figures, the
// calendar is cut by them and the save reader checks against them, so a
// change to a competition's rounds reaches all three at once and saves keep
// loading. Figures only: the rules that play the rounds live above.

namespace frb {

enum class Competition { Pokal, EPokal, CPokal };

// The European cup plays two-leg ties and a single final, so its rounds are
// legs. The champions league's first rounds are its group matchdays, paired
// by the groups; its knock-out legs follow.
constexpr int kPokalRounds = 5;
constexpr int kEuroLegs = 9;
constexpr int kChampionsRounds = 13;
constexpr int kGroupMatchdays = 6;
constexpr int kFirstKnockoutRound = kGroupMatchdays + 1;

constexpr int roundCount(Competition c) {
    return c == Competition::Pokal ? kPokalRounds : c == Competition::EPokal ? kEuroLegs : kChampionsRounds;
}

// Ties (or matches) of a round: national cup 1..5 -> 16, 8, 4, 2, 1; Euro cup
// legs 1..9 -> 16, 16, 8, 8, 4, 4, 2, 2, 1; champions league 1..6 -> 16 group
// matches, 7..13 -> 8, 8, 4, 4, 2, 2, 1. Any other round has none.
int tieCount(Competition c, int round);

// Ties that a round's draw writes into the competition's pairings: the
// round's ties, but none on a group matchday.
int drawnTies(Competition c, int round);

// Beside the champions league the European cup leaves out its first two
// legs: the clubs third in the groups join it at leg 3.
constexpr int euroFirstLeg(bool championsLeague) { return championsLeague ? 3 : 1; }

// Days a competition that is on takes in the season calendar: one for each
// round from its first.
constexpr int calendarDays(Competition c, bool championsLeague) {
    return c == Competition::EPokal ? kEuroLegs - euroFirstLeg(championsLeague) + 1 : roundCount(c);
}

}  // namespace frb
