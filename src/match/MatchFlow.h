#pragma once
// The watched match from kick-off to the final whistle, as a state machine
// the screen drives with its clock and its "weiter" button:
//
//   MatchStart s = Spielstart(g, vars);   load frames, show s.caption ...
//   MatchFlow flow(g, vars);
//   flow.kickOff();                        sleep kKickOffPauseMs
//   FlowEvent e = flow.next();
//   loop:
//     Wait    -> run the clock: every clockIntervalMs() call flow.tick()
//                and then flow.next()
//     Chance  -> status text e.status; play ChanceScene(g, vars, e.side);
//                show "weiter"; on its release call flow.next()
//     Ended   -> show the end-of-match "weiter"
//   e.extraTimeBegan -> show "(Verlängerung)"
#include <string>

#include "match/ChanceScene.h"

namespace frb {

// Kit codes: the tens digit is the shirt colour.
int side2Kit(const GameState& g);

struct MatchStart {
    int kit1 = 0;              // kit worn by side 1
    int kit2 = 0;              // kit worn by side 2
    std::string caption;       // loading panel: "A - B"
    std::string title;         // title line once the frames are loaded
    bool playStartSound = false;
};

// Resets the striker turn of both sides and says how to dress the match.
MatchStart Spielstart(GameState& g, MatchScreenVars& v);

// Picture files under the program folder (frame numbers 1..22, ball 1..5).
std::string standFile(int kit);
std::string keeperFrameFile(KeeperSet set, int n);
std::string strikerFrameFile(int kit, int n);
std::string ballFile(int n);
std::string crestFile(const std::string& wappen);

struct FlowEvent {
    enum class Kind { Wait, Chance, Ended };
    Kind kind = Kind::Wait;
    int side = 0;      // Chance: 1 or 2
    int n = 0;         // Chance: its place in the side's schedule
    int slot = 0;      // Chance: striker slot 1..3
    int striker = 0;   // Chance: Spielerliste index, 0 if none
    std::string status;  // Chance: "Chance für ... von ..."
    bool extraTimeBegan = false;
};

class MatchFlow {
public:
    static constexpr int kKickOffPauseMs = 1000;
    static constexpr int kCrowdDelayMs = 4000;
    static constexpr int kFixedModeClockMs = 20;

    MatchFlow(GameState& g, MatchScreenVars& v) : g_(g), v_(v) {}

    void kickOff();
    // 0 while the clock stands (before kick-off, during a chance, at the end).
    int clockIntervalMs() const;
    // One minute of the clock; refused (false) while the clock stands or
    // while the minute before has not been passed to next().
    bool tick();
    // The next thing the screen must do; see the header comment.
    FlowEvent next();
    bool ended() const { return state_ == State::Ended; }
    bool extraTime() const { return extraTime_; }
    std::string minuteCaption() const { return blankLed(g_.Spielminute); }

private:
    enum class State { Idle, Running, Chance, Ended };
    bool dueChance(FlowEvent& e);
    void startExtraTime();
    void suddenDeath();

    GameState& g_;
    MatchScreenVars& v_;
    State state_ = State::Idle;
    bool minutePending_ = false;
    bool extraTime_ = false;
};

}  // namespace frb
