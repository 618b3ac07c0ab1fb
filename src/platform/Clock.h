#pragma once
// The one clock behind every sleep, timer and paced yield of the game.
// Sleeping and waiting run a nested event loop so the window stays alive;
// in instant mode (tests) sleeps advance a virtual time and return at once.
#include <cstdint>
#include <functional>

namespace frb {

class Clock {
public:
    // Milliseconds since the clock was first used (virtual time in instant mode).
    static std::int64_t now();
    static void sleepMs(int ms);
    // Handle the pending window events once and return.
    static void yield();
    static void setInstant(bool instant);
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

// Blocks in a nested event loop until pred() holds. The predicate is checked
// again whenever wakeWaiters() is called and after a short safety interval.
void waitUntil(const std::function<bool()>& pred);
// Code that changes a flag some caller may be waiting for calls this.
void wakeWaiters();

}  // namespace frb
