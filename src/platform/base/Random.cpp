/*
 * Hands out scripted values in the order they were added, then numbers from the engine; draws_
 * counts every call either way.
 */
#include "platform/base/Random.h"

#include <chrono>

namespace frb {

double Random::next() {
    ++draws_;
    if (!scripted_.empty()) {
        double v = scripted_.front();
        scripted_.pop_front();
        return v;
    }
    // 53 random bits give every double in [0, 1) with equal spacing.
    return static_cast<double>(engine_() >> 11) * (1.0 / 9007199254740992.0);
}

void Random::randomize() {
    // While fixed_ is set, the current seed is kept, so the sequence stays repeatable.
    if (fixed_) return;
    engine_.seed(static_cast<std::uint64_t>(
        std::chrono::steady_clock::now().time_since_epoch().count()));
}

void Random::seed(std::uint64_t s) { engine_.seed(s); }

void Random::script(std::initializer_list<double> values) {
    scripted_.insert(scripted_.end(), values.begin(), values.end());
}

Random& rng() {
    static Random instance;
    return instance;
}

}  // namespace frb
