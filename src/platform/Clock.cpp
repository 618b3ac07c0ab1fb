#include "platform/Clock.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace frb {

namespace {

bool gInstant = false;
std::int64_t gVirtualMs = 0;
int gNesting = 0;
std::function<void()> gUnnestHook;
std::vector<QEventLoop*> gWaiters;
// Timers running on virtual time (instant mode).
std::vector<ClockTimer*> gVirtualTimers;
bool gFiring = false;
bool gStopping = false;
// The timers of the real-time sleeps running now, innermost last.
std::vector<const QTimer*> gSleeps;

// A nested loop that refuses to run (-1) means the application is quitting.
void runLoop(QEventLoop& loop) {
    if (loop.exec() == -1) gStopping = true;
}

QElapsedTimer& elapsed() {
    static QElapsedTimer t = [] {
        QElapsedTimer e;
        e.start();
        return e;
    }();
    return t;
}

}  // namespace

Clock::Nest::Nest() { ++gNesting; }

Clock::Nest::~Nest() {
    --gNesting;
    if (gUnnestHook) gUnnestHook();
}

std::int64_t Clock::now() {
    if (gInstant) return gVirtualMs;
    return elapsed().elapsed();
}

void Clock::setInstant(bool instant) {
    if (instant && !gInstant) gVirtualMs = elapsed().elapsed();
    gInstant = instant;
}

bool Clock::instant() { return gInstant; }

bool Clock::stopping() { return gStopping; }

int Clock::nesting() { return gNesting; }

void Clock::setUnnestHook(std::function<void()> hook) { gUnnestHook = std::move(hook); }

void Clock::yield() {
    Nest nest;
    QCoreApplication::processEvents(QEventLoop::AllEvents);
}

void Clock::sleepMs(int ms) {
    if (ms < 0) ms = 0;
    if (gInstant) {
        const std::int64_t until = gVirtualMs + ms;
        while (ClockTimer::fireNextDue(until)) {
        }
        gVirtualMs = std::max(gVirtualMs, until);
        yield();
        return;
    }
    Nest nest;
    QEventLoop loop;
    QTimer pause;
    pause.setSingleShot(true);
    // A coarse timer may end a pause up to 5 % early or late: a chance
    // scene's 2 s would last anything from 1.9 s to 2.1 s.
    pause.setTimerType(Qt::PreciseTimer);
    QObject::connect(&pause, &QTimer::timeout, &loop, &QEventLoop::quit);
    pause.start(ms);
    gSleeps.push_back(&pause);
    runLoop(loop);
    gSleeps.erase(std::find(gSleeps.begin(), gSleeps.end(), &pause));
}

const QTimer* Clock::runningSleep() { return gSleeps.empty() ? nullptr : gSleeps.back(); }

// ---- ClockTimer ----

namespace {

void forgetVirtual(ClockTimer* t) {
    gVirtualTimers.erase(std::remove(gVirtualTimers.begin(), gVirtualTimers.end(), t), gVirtualTimers.end());
}

}  // namespace

ClockTimer::ClockTimer(std::function<void()> onTimeout) : onTimeout_(std::move(onTimeout)) {}

ClockTimer::~ClockTimer() { forgetVirtual(this); }

void ClockTimer::setInterval(int ms) {
    interval_ = std::max(ms, 0);
    forgetVirtual(this);
    if (real_) real_->stop();
    if (interval_ == 0) return;
    if (gInstant) {
        due_ = gVirtualMs + interval_;
        gVirtualTimers.push_back(this);
        return;
    }
    if (!real_) {
        real_ = std::make_unique<QTimer>();
        real_->setTimerType(Qt::PreciseTimer);
        QObject::connect(real_.get(), &QTimer::timeout, [this] { fire(); });
    }
    real_->start(interval_);
}

void ClockTimer::fire() {
    if (onTimeout_) onTimeout_();
}

bool ClockTimer::fireNextDue(std::int64_t limitMs) {
    // A tick that yields must not run the next tick inside itself.
    if (gFiring || gVirtualTimers.empty()) return false;
    ClockTimer* next = *std::min_element(gVirtualTimers.begin(), gVirtualTimers.end(),
                                         [](const ClockTimer* a, const ClockTimer* b) { return a->due_ < b->due_; });
    if (next->due_ > limitMs) return false;
    gVirtualMs = std::max(gVirtualMs, next->due_);
    next->due_ += next->interval_;
    gFiring = true;
    next->fire();
    gFiring = false;
    return true;
}

// ---- Pacer ----

void Pacer::restart() { due_ = static_cast<double>(Clock::now()); }

void Pacer::wait(long long yields) {
    const double now = static_cast<double>(Clock::now());
    const double step = static_cast<double>(yields) * slice_ / 1000.0;
    due_ += step;
    if (due_ < now) due_ = now + step;
    Clock::sleepMs(static_cast<int>(std::floor(due_ - now)));
}

void waitUntil(const std::function<bool()>& pred) {
    while (!pred()) {
        // On virtual time a wait lets the time run on to the next tick at once.
        if (gInstant && ClockTimer::fireNextDue(std::numeric_limits<std::int64_t>::max())) {
            Clock::yield();
            if (gStopping) return;
            continue;
        }
        // Sleeps until something wakes it: every change of a waited-for flag
        // calls wakeWaiters(), and quitting ends every running loop. A timer
        // here would wake the program for nothing while the player thinks.
        Clock::Nest nest;
        QEventLoop loop;
        gWaiters.push_back(&loop);
        runLoop(loop);
        gWaiters.erase(std::remove(gWaiters.begin(), gWaiters.end(), &loop), gWaiters.end());
        if (gStopping || QCoreApplication::closingDown()) return;
    }
}

void wakeWaiters() {
    // Quitting an outer loop takes effect once the inner ones have returned,
    // so every waiter re-checks its own predicate in turn.
    for (QEventLoop* l : gWaiters) l->quit();
}

}  // namespace frb
