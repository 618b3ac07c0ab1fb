#pragma once
// A small match between two invented clubs, with the generator held fixed
// so every draw comes from a script or a known seed.
#include <gtest/gtest.h>

#include <memory>

#include "base/Random.h"
#include "match/ChanceScene.h"
#include "match/Match.h"
#include "match/MatchFlow.h"

namespace frb::test {

class MatchFixture : public ::testing::Test {
protected:
    void SetUp() override {
        rng().setFixed(true);
        rng().clearScript();
        rng().seed(12345);
        state = std::make_unique<GameState>();
        GameState& s = *state;
        s.Teams[5].Name = "Kickers Auenthal";
        s.Teams[5].Offensive = 6;
        s.Teams[5].Defensive = 5;
        s.Teams[5].Heimtrikot = 31;
        s.Teams[5].Auswaertstrikot = 52;
        s.Teams[5].Wappen = "auenthal.gif";
        s.Teams[5].Motivation = 50;
        s.Teams[9].Name = "SV Birkenried";
        s.Teams[9].Offensive = 4;
        s.Teams[9].Defensive = 7;
        s.Teams[9].Heimtrikot = 43;
        s.Teams[9].Auswaertstrikot = 12;
        s.Teams[9].Wappen = "birkenried.gif";
        s.Teams[9].Motivation = 50;
        // Strikers in table order, not contiguous per club.
        const struct { int index; int club; const char* name; } strikers[] = {
            {13, 5, "Anton Hübner"}, {14, 9, "Bela Rost"},   {20, 5, "Carl Wendt"},
            {27, 9, "Dario Falk"},   {30, 9, "Emil Sauer"},  {41, 5, "Fritz Lorenz"},
        };
        for (const auto& p : strikers) {
            s.Spielerliste[p.index].Teamnummer = static_cast<Int16>(p.club);
            s.Spielerliste[p.index].Name = p.name;
        }
        s.Level = 1;
        s.Performance = 1;
        s.Sound = 1;
        s.SpielZeitDelay = 1;
        handOver(s, 5, 9, 1, 1);
    }
    void TearDown() override {
        rng().clearScript();
        rng().setFixed(false);
    }

    GameState& g() { return *state; }
    Spieler& striker(int side, int slot) { return g().Spielerliste[g().AktuellesSpiel[side].Stuermer[slot]]; }

    // Empties the schedule: no chances, a match of the given length.
    void emptySchedule(int spielende) {
        g().ChancenAnzahl[1] = g().ChancenAnzahl[2] = 0;
        g().Spielende = static_cast<Int16>(spielende);
        g().Spielminute = 1;
        clearScore(g());
    }

    std::unique_ptr<GameState> state;
    MatchScreenVars vars;
};

}  // namespace frb::test
