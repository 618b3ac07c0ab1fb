#pragma once
// Clubs and strikers as the team file would leave them, for the wizard's rules.
#include <string>

#include "Strikers.h"
#include "state/GameState.h"

namespace frb::test {

inline void fillClubs(GameState& g) {
    for (int c = 1; c <= kClubCount; ++c) {
        Team& t = g.Teams[c];
        t.Name = "Verein " + std::to_string(c);
        // Distinct attack ratings that do not follow the club order.
        t.Offensive = 3 + ((c * 7) % 37) * 0.25;
        t.Defensive = 4 + (c % 5);
        t.Heimtrikot = static_cast<Int16>(c % 9);
        t.Auswaertstrikot = static_cast<Int16>(c % 7);
        t.Wappen = "w" + std::to_string(c) + ".gif";
        t.Motivation = 50;
        threeStrikers(g, c, "Stürmer");
    }
}

}  // namespace frb::test
