#include "platform/Clock.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

#include <algorithm>
#include <vector>

namespace frb {

namespace {

bool gInstant = false;
std::int64_t gVirtualMs = 0;
int gNesting = 0;
std::function<void()> gUnnestHook;
std::vector<QEventLoop*> gWaiters;

// A predicate that nobody announces through wakeWaiters() is still seen
// within this many milliseconds.
constexpr int kSafetyMs = 25;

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

int Clock::nesting() { return gNesting; }

void Clock::setUnnestHook(std::function<void()> hook) { gUnnestHook = std::move(hook); }

void Clock::yield() {
    Nest nest;
    QCoreApplication::processEvents(QEventLoop::AllEvents);
}

void Clock::sleepMs(int ms) {
    if (ms < 0) ms = 0;
    if (gInstant) {
        gVirtualMs += ms;
        yield();
        return;
    }
    Nest nest;
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

void waitUntil(const std::function<bool()>& pred) {
    while (!pred()) {
        Clock::Nest nest;
        QEventLoop loop;
        gWaiters.push_back(&loop);
        QTimer safety;
        safety.setSingleShot(true);
        QObject::connect(&safety, &QTimer::timeout, &loop, &QEventLoop::quit);
        safety.start(kSafetyMs);
        loop.exec();
        gWaiters.erase(std::remove(gWaiters.begin(), gWaiters.end(), &loop), gWaiters.end());
        if (QCoreApplication::closingDown()) return;
    }
}

void wakeWaiters() {
    // Quitting an outer loop takes effect once the inner ones have returned,
    // so every waiter re-checks its own predicate in turn.
    for (QEventLoop* l : gWaiters) l->quit();
}

}  // namespace frb
