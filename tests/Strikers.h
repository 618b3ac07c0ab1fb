#pragma once
// Strikers as a team file lays them out: club c owns the strikers 3c-2,
// 3c-1 and 3c, numbered 1 to 3 within the club.
#include <functional>
#include <string>

#include "state/GameState.h"

namespace frb::test {

// Gives club c its three strikers, named by name(slot).
inline void threeStrikers(GameState& g, int c, const std::function<std::string(int slot)>& name) {
    for (int s = 1; s <= 3; ++s) {
        Spieler& sp = g.Spielerliste[3 * c - 3 + s];
        sp.Name = name(s);
        sp.Teamnummer = static_cast<Int16>(c);
        sp.Stuermernummer = static_cast<Int16>(s);
    }
}

// ... named "<prefix> c-slot".
inline void threeStrikers(GameState& g, int c, const std::string& prefix) {
    threeStrikers(g, c, [&](int s) { return prefix + " " + std::to_string(c) + "-" + std::to_string(s); });
}

}  // namespace frb::test
