#pragma once
// The one clock behind every sleep, timer and paced yield of the game.
// Sleeping and waiting run a nested event loop so the window stays alive;
// in instant mode (tests) sleeps advance a virtual time and return at once.
#include <cstdint>
#include <functional>
#include <memory>

class QTimer;

namespace frb {

class Clock {
public:
    // Milliseconds since the clock was first used (virtual time in instant mode).
    static std::int64_t now();
    static void sleepMs(int ms);
    // The timer that ends the innermost real-time sleep running now, if any.
    static const QTimer* runningSleep();
    // Handle the pending window events once and return.
    static void yield();
    static void setInstant(bool instant);
    // True once the application has been told to quit while a wait or a
    // sleep was running: no event loop runs any more, so a caller that
    // waits in a loop must give up instead of spinning.
    static bool stopping();
    static bool instant();
    // How many sleeps, yields and waits are running inside one another right now.
    static int nesting();
    // Called whenever the nesting drops, so deferred work can be retried.
    static void setUnnestHook(std::function<void()> hook);

    // Marks a stretch of code as running inside a nested event loop.
    struct Nest {
        Nest();
        ~Nest();
        Nest(const Nest&) = delete;
        Nest& operator=(const Nest&) = delete;
    };
};

// A timer on the game clock. In real time it is a plain timer; in instant
// mode (tests) its ticks fall at virtual deadlines: a sleep that passes a
// deadline runs the tick on the way, and a wait for a flag moves the time
// on to the next deadline at once. Time passes only in sleeps and waits.
class ClockTimer {
public:
    explicit ClockTimer(std::function<void()> onTimeout);
    ~ClockTimer();
    ClockTimer(const ClockTimer&) = delete;
    ClockTimer& operator=(const ClockTimer&) = delete;

    // 0 or less stops the timer; any other value starts the count afresh,
    // as setting a timer's interval does.
    void setInterval(int ms);
    int interval() const { return interval_; }

    // Instant mode: runs the tick whose virtual deadline comes first, if it
    // is not later than limitMs (virtual time moves to that deadline).
    static bool fireNextDue(std::int64_t limitMs);

private:
    void fire();

    std::function<void()> onTimeout_;
    int interval_ = 0;
    std::int64_t due_ = 0;  // virtual deadline, instant mode only
    std::unique_ptr<QTimer> real_;
};

// Paces a run of steps by counted yields, each costing a fixed slice of
// time on the game clock, so the pace is the same on every machine. The
// deadlines are absolute: a sleep that wakes late (they all do, by a little)
// is made up by a shorter next step, so a scene lasts its nominal time. A
// step that starts later than its whole own length (the loop was held up)
// counts afresh from then instead of making many steps hurry.
class Pacer {
public:
    explicit Pacer(double microsPerYield) : slice_(microsPerYield) {}
    // The next wait counts from now.
    void restart();
    // Sleeps until the given number of yields has passed since the last wait.
    void wait(long long yields);

private:
    double slice_;
    double due_ = 0;  // ms on the game clock
};

// Blocks in a nested event loop until pred() holds. The predicate is checked
// again only when wakeWaiters() is called (or the application quits), so
// whatever can make it true must call wakeWaiters().
void waitUntil(const std::function<bool()>& pred);
// Code that changes a flag some caller may be waiting for calls this.
void wakeWaiters();

}  // namespace frb
