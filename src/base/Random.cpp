#include "base/Random.h"

#include <chrono>

namespace frb {

double Random::takeScripted() {
    double v = scripted_[scriptPos_++];
    // Spent numbers are dropped once the script runs dry, so it never grows.
    if (scriptPos_ == scripted_.size()) clearScript();
    return v;
}

void Random::randomize() {
    if (fixed_) return;
    seed(static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()));
}

void Random::script(std::initializer_list<double> values) {
    scripted_.insert(scripted_.end(), values.begin(), values.end());
}

constinit Random detail::theRandom;

}  // namespace frb
