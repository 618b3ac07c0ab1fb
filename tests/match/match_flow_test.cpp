// The watched match's flow from kick-off to the final whistle, driven the
// way the screen drives it: the clock ticks while the flow waits, every
// chance is "played" by the test, which decides whether it was a goal.
#include <functional>
#include <vector>

#include "MatchFixture.h"

namespace frb::test {
namespace {

class MatchFlowTest : public MatchFixture {
protected:
    struct Played {
        int minute, side, n, slot;
        bool operator==(const Played&) const = default;
    };
    friend std::ostream& operator<<(std::ostream& os, const Played& p) {
        return os << "(" << p.minute << ", side " << p.side << ", n " << p.n << ", slot " << p.slot << ")";
    }

    // Runs the flow to its end. `goal` says whether a chance scores; the
    // booking of a goal is the scene's, so the test raises the score itself.
    std::vector<Played> run(MatchFlow& flow, const std::function<bool(const FlowEvent&)>& goal = {}) {
        std::vector<Played> played;
        flow.kickOff();
        for (int guard = 0; guard < 10000; ++guard) {
            const FlowEvent e = flow.next();
            if (e.extraTimeBegan) extraTimeAt = g().Spielminute;
            if (e.kind == FlowEvent::Kind::Ended) {
                EXPECT_EQ(flow.clockIntervalMs(), 0) << "the clock stops at the end";
                return played;
            }
            if (e.kind == FlowEvent::Kind::Wait) {
                EXPECT_GT(flow.clockIntervalMs(), 0) << "a waiting match has a running clock";
                EXPECT_TRUE(flow.tick());
                EXPECT_FALSE(flow.tick()) << "one minute at a time";
                continue;
            }
            EXPECT_EQ(flow.clockIntervalMs(), 0) << "the clock stands during a chance";
            EXPECT_FALSE(flow.tick());
            played.push_back({g().Spielminute, e.side, e.n, e.slot});
            if (goal && goal(e)) ++(e.side == 1 ? g().ToreTeam1 : g().ToreTeam2);
        }
        ADD_FAILURE() << "the match never ended";
        return played;
    }

    int extraTimeAt = 0;
};

// Within a minute side 1's chances come first, in schedule order, then side
// 2's; minute 0 is never played; every played chance is marked.
TEST_F(MatchFlowTest, ChancesOfAMinuteInOrderAndMinuteZeroNever) {
    emptySchedule(90);
    g().ChanceNum = 3;  // fixed mode: strikers in turn, 20 ms clock
    g().ChancenAnzahl[1] = 3;
    g().ChancenAnzahl[2] = 2;
    const int minutes1[] = {30, 0, 30}, minutes2[] = {30, 90};
    for (int n = 1; n <= 3; ++n) g().ChancenMinuten[1][n] = static_cast<Int16>(minutes1[n - 1]);
    for (int n = 1; n <= 2; ++n) g().ChancenMinuten[2][n] = static_cast<Int16>(minutes2[n - 1]);
    MatchFlow flow(g(), vars);
    EXPECT_EQ(flow.clockIntervalMs(), 0) << "no clock before kick-off";
    const std::vector<Played> want = {{30, 1, 1, 1}, {30, 1, 3, 2}, {30, 2, 1, 1}, {90, 2, 2, 2}};
    EXPECT_EQ(run(flow), want);
    EXPECT_EQ(g().ChancenMinuten[1][1], 1030);
    EXPECT_EQ(g().ChancenMinuten[1][2], 0);
    EXPECT_EQ(g().ChancenMinuten[2][2], 1090);
    EXPECT_EQ(g().Spielminute, 90);
    EXPECT_EQ(extraTimeAt, 0);
}

// The clock's interval: 20 ms in the fixed mode, else the set-up's, and
// never 0, which would leave the match standing before its end.
TEST_F(MatchFlowTest, ClockInterval) {
    const struct {
        int chanceNum, interval, want;
    } cases[] = {{0, 1000, 1000}, {0, 100, 100}, {2, 1000, 20}, {0, 0, 1}};
    for (const auto& c : cases) {
        emptySchedule(90);
        g().ChanceNum = static_cast<Int16>(c.chanceNum);
        vars.MinutenIntervall = c.interval;
        MatchFlow flow(g(), vars);
        flow.kickOff();
        EXPECT_EQ(flow.next().kind, FlowEvent::Kind::Wait);
        EXPECT_EQ(flow.clockIntervalMs(), c.want) << c.chanceNum << " " << c.interval;
    }
}

// The status line names the striker and his club; in the drawn mode the
// striker comes from a 3:2:1 draw.
TEST_F(MatchFlowTest, ChanceNamesItsStriker) {
    emptySchedule(90);
    g().ChancenAnzahl[2] = 1;
    g().ChancenMinuten[2][1] = 5;
    rng().script({0.1});  // draw 0: the third striker
    MatchFlow flow(g(), vars);
    flow.kickOff();
    FlowEvent e = flow.next();
    for (int i = 0; i < 10 && e.kind == FlowEvent::Kind::Wait; ++i) {
        flow.tick();
        e = flow.next();
    }
    ASSERT_EQ(e.kind, FlowEvent::Kind::Chance);
    EXPECT_EQ(e.slot, 3);
    EXPECT_EQ(e.striker, 30);
    EXPECT_EQ(vars.StuermerTeam2, 3);
    EXPECT_EQ(e.status, "Chance für Emil Sauer von SV Birkenried");
}

// A national cup match level at minute 92: extra time with new counts from
// the attack ratings, chances of minutes gone by are lost, one of the
// current minute is played at once; level again at 120, each further
// minute brings one chance of a side drawn at random, until a goal. The
// strikers' turn goes on through all of it.
TEST_F(MatchFlowTest, OpenCupTieGoesToExtraTimeAndSuddenDeath) {
    emptySchedule(92);
    g().Wettbewerb = 2;
    g().ChanceNum = 2;
    g().ChancenAnzahl[1] = g().ChancenAnzahl[2] = 2;
    g().ChancenMinuten[1][1] = 10, g().ChancenMinuten[1][2] = 50;
    g().ChancenMinuten[2][1] = 11, g().ChancenMinuten[2][2] = 51;
    rng().script({
        0.4, 0.5,                            // extra-time counts: Int(0.4 x 6) + 1 = 3, Int(0.5 x 4) + 1 = 3
        0.5 / 30, 1.5 / 30, 2.5 / 30,        // side 1: minutes 90, 91, 92
        10.5 / 30, 20.5 / 30, 29.5 / 30,     // side 2: minutes 100, 110, 119
        0.2, 0.7, 0.7,                       // sudden death: side 1, side 2, side 2
    });
    MatchFlow flow(g(), vars);
    int suddenDeathChances = 0;
    const auto played = run(flow, [&](const FlowEvent&) { return g().Spielminute >= 120 && ++suddenDeathChances == 3; });
    const std::vector<Played> want = {
        {10, 1, 1, 1}, {11, 2, 1, 1}, {50, 1, 2, 2}, {51, 2, 2, 2},
        {92, 1, 3, 3},                                  // due at once; 90 and 91 are lost
        {100, 2, 1, 3}, {110, 2, 2, 1}, {119, 2, 3, 2},
        {120, 1, 3, 1}, {121, 2, 3, 3}, {122, 2, 3, 1},  // each side's last entry again
    };
    EXPECT_EQ(played, want);
    EXPECT_EQ(extraTimeAt, 92);
    EXPECT_EQ(g().ToreTeam2, 1);
    EXPECT_EQ(g().Spielende, 123);
    EXPECT_EQ(g().Spielminute, 123);
    EXPECT_EQ(rng().scriptedLeft(), 0u);
}

// Which matches level at their end play on: examples of a national cup, a
// league match, European cup legs and a champions league group match.
TEST_F(MatchFlowTest, OnlyAnOpenTieGoesToExtraTime) {
    const struct {
        const char* what;
        int wettbewerb, eRunde, firstHome, firstAway, t1, t2;
        bool extraTime;
    } cases[] = {
        {"cup 1:1", 2, 0, 0, 0, 1, 1, true},
        {"league 2:2", 1, 0, 0, 0, 2, 2, false},
        {"friendly 2:2", 0, 0, 0, 0, 2, 2, false},
        {"second leg 2:1 after 2:1", 3, 4, 2, 1, 2, 1, true},
        {"second leg 1:1 after 2:1", 3, 4, 2, 1, 1, 1, false},
        {"second leg 2:2 after 2:1", 3, 4, 2, 1, 2, 2, false},
        {"second leg 0:0 after 1:1", 3, 2, 1, 1, 0, 0, false},
        {"first leg 1:1", 3, 1, 0, 0, 1, 1, false},
        {"champions league group 0:0", 4, 0, 0, 0, 0, 0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        emptySchedule(90);
        g().Wettbewerb = static_cast<Int16>(c.wettbewerb);
        g().EPokalRunde = static_cast<Int16>(c.eRunde);
        g().CPokalRunde = 3;
        if (c.eRunde >= 2) {
            g().EPokalHeimtore[c.eRunde - 1][1] = static_cast<Int16>(c.firstHome);
            g().EPokalGasttore[c.eRunde - 1][1] = static_cast<Int16>(c.firstAway);
        }
        g().ToreTeam1 = static_cast<Int16>(c.t1);
        g().ToreTeam2 = static_cast<Int16>(c.t2);
        extraTimeAt = 0;
        MatchFlow flow(g(), vars);
        // A goal in extra time decides the tie.
        run(flow, [](const FlowEvent&) { return true; });
        EXPECT_EQ(extraTimeAt == 90, c.extraTime);
        EXPECT_EQ(flow.extraTime(), c.extraTime);
    }
}

// Extra-time counts come from the attack ratings whatever the chance mode
// and stay within the schedule's 20 places, at least one a side.
TEST_F(MatchFlowTest, ExtraTimeCountsStayWithinTheSchedule) {
    const struct {
        double attack;
        double r;
        int count;
    } cases[] = {{6, 0.5, 4}, {30, 0.99, 20}, {-3, 0.5, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.attack);
        emptySchedule(90);
        g().Wettbewerb = 2;
        g().ChanceNum = 4;
        g().AktuellesSpiel[1].Offensive = c.attack;
        rng().clearScript();
        rng().script({c.r, 0.0});
        MatchFlow flow(g(), vars);
        flow.kickOff();
        for (int m = 1; m < 90; ++m) {
            ASSERT_EQ(flow.next().kind, FlowEvent::Kind::Wait);
            flow.tick();
        }
        const FlowEvent e = flow.next();
        EXPECT_TRUE(e.extraTimeBegan);
        EXPECT_EQ(g().ChancenAnzahl[1], c.count);
        EXPECT_EQ(g().ChancenAnzahl[2], 1);
        for (int n = 1; n <= g().ChancenAnzahl[1]; ++n) {
            const int minute = g().ChancenMinuten[1][n] % 1000;  // one of minute 90 is played at once
            EXPECT_GE(minute, 90);
            EXPECT_LE(minute, 119);
        }
    }
}

}  // namespace
}  // namespace frb::test
