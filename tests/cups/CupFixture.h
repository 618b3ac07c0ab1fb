#pragma once
// A full club table for the cups: clubs 1..18 in league 1, 19..36 in
// league 2, 37..74 foreign; club c is named "Klub c" and owns strikers
// 3c-2, 3c-1, 3c. The generator is held fixed so seeded runs replay.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "base/Random.h"
#include "state/GameState.h"

namespace frb::testing {

inline int strikerOf(int club, int slot) { return 3 * club - 3 + slot; }

inline std::unique_ptr<GameState> makeCupState(int userClub = 5) {
    auto g = std::make_unique<GameState>();
    for (int c = 1; c <= kClubCount; ++c) {
        Team& t = g->Teams[c];
        t.Name = "Klub " + std::to_string(c);
        t.Offensive = 5;
        t.Defensive = 5;
        t.Motivation = 50;
        t.Liga = static_cast<Int16>(c <= 18 ? 1 : (c <= 36 ? 2 : 0));
        for (int s = 1; s <= 3; ++s) g->Spielerliste[strikerOf(c, s)].Teamnummer = static_cast<Int16>(c);
    }
    g->EigenesTeam = static_cast<Int16>(userClub);
    g->EigeneLiga = g->Teams[userClub].Liga;
    g->LigaAktiv = kTrue;
    g->PokalAktiv = kTrue;
    g->SaisonkalenderLaenge = 40;
    return g;
}

class SeededRandom : public ::testing::Test {
protected:
    void SetUp() override {
        rng().setFixed(true);
        rng().clearScript();
        rng().seed(7);
    }
    void TearDown() override {
        rng().clearScript();
        rng().setFixed(false);
    }
};

}  // namespace frb::testing
