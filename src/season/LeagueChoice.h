#pragma once
// The rules of the league team choice: two lists of ticks over the 36
// domestic clubs, one per league, that never share a club.
#include <array>
#include <string>

#include "state/GameState.h"

namespace frb {

constexpr int kDomesticClubs = 36;

struct LeagueTicks {
    int ligen = 2;   // lists in use: 1 or 2
    int teams = 18;  // ticks each list needs
    // tick[l][k]: entry k (club k + 1) ticked in list l (0 first league).
    std::array<std::array<bool, kDomesticClubs>, 2> tick{};

    // Starts with empty lists for the options in g.
    static LeagueTicks forOptions(const GameState& g);

    int count(int liste) const;
    bool free(int entry) const;
    // Counts as shown on loading (" 0 / 18") and after any change (" 5 /  18").
    std::string loadText() const;
    std::string countText(int liste) const;

    // After a release in a list: no club stays ticked in both lists (the one
    // just ticked gives way). Returns whether "weiter" may be used.
    bool listRule(int liste);
    // Two full lists (one with one league) and never a club in both.
    bool weiterEnabled() const;
    // Completes the lists at random without removing a tick.
    void randomFill();
    // Clubs 1..18 first league, 19..36 second league.
    bool presetOffered() const { return ligen == 2 && teams == 18; }
    void preset();
};

// The load: no club in a league or in the club list yet.
void clearLeagues(GameState& g);
// "weiter": the ticks become Team.Liga. Returns the first league's clubs.
int writeLeagues(GameState& g, const LeagueTicks& t);

}  // namespace frb
