/*
 * Carries the watched match from kick-off to the final whistle. Spielstart picks both kits and the
 * texts and resets both sides' striker turns; MatchFlow then alternates between clock minutes and
 * chances. next() hands out every chance scheduled for the current minute, one per call, and then
 * answers Wait so the screen runs the clock. tick() moves the clock on by one minute, but only
 * once next() has dealt with the minute before, which minutePending_ tracks. When the clock
 * reaches Spielende with a cup tie still open, the match goes to extra time up to minute 120, then
 * adds one sudden-death minute at a time until the tie is decided.
 */
#include "match/MatchFlow.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "base/Random.h"
#include "match/MatchScreens.h"

namespace frb {

namespace {

// Zero-padded frame number for the picture file names, e.g. 7 gives "0007".
std::string fourDigits(int n) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%04d", n);
    return buf;
}

}  // namespace

// Side 1 always wears its home kit, so only side 2 may change.
int side2Kit(const GameState& g) {
    const Spielteam& a = g.AktuellesSpiel[1];
    const Spielteam& b = g.AktuellesSpiel[2];
    // Only the home kits are compared; the away kit is worn even when it
    // clashes too.
    return opponentKit(a.Heimtrikot, b.Heimtrikot, b.Auswaertstrikot);
}

MatchStart Spielstart(GameState& g, MatchScreenVars& v) {
    MatchStart s;
    s.kit1 = g.AktuellesSpiel[1].Heimtrikot;
    s.kit2 = side2Kit(g);
    s.caption = sidesCaption(g);
    s.title = matchTitle(g);
    s.playStartSound = g.Sound == 1;
    // Zero sends nextStrikerSlot's fixed rotation back to slot 1 for both sides.
    v.StuermerTeam1 = 0;
    v.StuermerTeam2 = 0;
    return s;
}

std::string standFile(int kit) { return "_gif/stand" + std::to_string(kit) + "_0001.gif"; }
std::string keeperFrameFile(KeeperSet set, int n) {
    return std::string(set == KeeperSet::Right ? "_gif/torwart_" : "_gif/torwart2_") +
           fourDigits(n) + ".gif";
}
std::string strikerFrameFile(int kit, int n) {
    return "_gif/schuss" + std::to_string(kit) + "_" + fourDigits(n) + ".gif";
}
std::string ballFile(int n) { return "_gif/ball" + std::to_string(n) + ".gif"; }
std::string crestFile(const std::string& wappen) { return "wappen/" + wappen; }

void MatchFlow::kickOff() {
    state_ = State::Running;
    minutePending_ = true;
}

int MatchFlow::clockIntervalMs() const {
    if (state_ != State::Running) return 0;
    // With a fixed chance schedule (ChanceNum not 0), the clock ignores MinutenIntervall and runs
    // 20 ms a minute.
    if (g_.ChanceNum != 0) return kFixedModeClockMs;
    // Never 0: a stopped clock would never reach the final whistle.
    return std::max(1, v_.MinutenIntervall);
}

bool MatchFlow::tick() {
    // While a minute is pending, its chances have not been looked at yet; ticking on would skip
    // them.
    if (state_ != State::Running || minutePending_) return false;
    if (g_.Spielminute >= g_.Spielende) return false;
    ++g_.Spielminute;
    minutePending_ = true;
    return true;
}

// Side 1's schedule is searched before side 2's, and the first entry for the current minute wins.
// Adding 1000 marks the entry as played, so the next call finds the next chance of that minute.
// Example: minute 23, side 1 has 23 in place 2; the first call returns it and stores 1023, and the
// second call returns nothing or side 2's chance.
bool MatchFlow::dueChance(FlowEvent& e) {
    for (int t = 1; t <= 2; ++t) {
        int count = std::min<int>(g_.ChancenAnzahl[t], kMaxChances);
        for (int n = 1; n <= count; ++n) {
            Int16& minute = g_.ChancenMinuten[t][n];
            if (minute != g_.Spielminute || minute >= 1000) continue;
            int& slotVar = t == 1 ? v_.StuermerTeam1 : v_.StuermerTeam2;
            e.kind = FlowEvent::Kind::Chance;
            e.side = t;
            e.n = n;
            e.slot = nextStrikerSlot(g_, slotVar);
            e.striker = strikerOf(g_, t, e.slot);
            const Spieler* p = e.striker ? &g_.Spielerliste[e.striker] : nullptr;
            e.status = "Chance für " + (p ? p->Name : std::string()) + " von " +
                       g_.AktuellesSpiel[t].Name;
            // Stays above 1000 as long as the stored minute is a match minute, so the >= 1000 test
            // above skips the entry from then on.
            minute = static_cast<Int16>(minute + 1000);
            return true;
        }
    }
    return false;
}

void MatchFlow::startExtraTime() {
    g_.Spielende = 120;
    extraTime_ = true;
    // Drawn from the attack ratings whatever the chance mode; at least one
    // chance a side so sudden death always has a chance to repeat.
    for (int t = 1; t <= 2; ++t) {
        // Example: Offensive 4 and a draw of 0.6 give floor(2.4) + 1 = 3 chances, placed in
        // minutes 90..119.
        double drawn = std::floor(double(rnd32()) * g_.AktuellesSpiel[t].Offensive) + 1;
        g_.ChancenAnzahl[t] = static_cast<Int16>(std::clamp(drawn, 1.0, double(kMaxChances)));
    }
    for (int t = 1; t <= 2; ++t)
        for (int n = 1; n <= g_.ChancenAnzahl[t]; ++n)
            g_.ChancenMinuten[t][n] = static_cast<Int16>(std::floor(rnd32() * 30.0f) + 90);
}

void MatchFlow::suddenDeath() {
    // Each side has an even chance; k is 1 or 2.
    int k = static_cast<int>(std::floor(rnd32() * 2.0f)) + 1;
    ++g_.Spielende;
    // The side's last chance of extra time falls due again, in this minute.
    g_.ChancenMinuten[k][g_.ChancenAnzahl[k]] = g_.Spielminute;
}

// Returns every due chance first. Then, while the clock is short of Spielende, it answers Wait. At
// the end it answers Ended unless the tie is open; then it opens extra time or a sudden-death
// minute and looks again.
FlowEvent MatchFlow::next() {
    FlowEvent e;
    if (state_ == State::Ended) {
        e.kind = FlowEvent::Kind::Ended;
        return e;
    }
    // A next() without kickOff() still starts the match.
    if (state_ == State::Idle) kickOff();
    // Back from a chance: the clock runs again, the minute goes on.
    state_ = State::Running;
    for (;;) {
        if (dueChance(e)) {
            state_ = State::Chance;
            return e;
        }
        if (g_.Spielminute < g_.Spielende) break;
        if (!tieOpen(g_)) {
            state_ = State::Ended;
            e.kind = FlowEvent::Kind::Ended;
            return e;
        }
        if (g_.Spielende < 120) {
            startExtraTime();
            e.extraTimeBegan = true;
        } else {
            suddenDeath();
        }
    }
    // Lets tick() advance the clock, now that this minute's chances are all handed out.
    minutePending_ = false;
    e.kind = FlowEvent::Kind::Wait;
    return e;
}

}  // namespace frb
