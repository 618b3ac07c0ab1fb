#include "base/Random.h"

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
    return static_cast<double>(nextBits() >> 11) * (1.0 / 9007199254740992.0);
}

std::uint64_t Random::nextBits() {
    if (!seeded_) seed(0x5eedULL);
    auto rotl = [](std::uint64_t x, int k) { return (x << k) | (x >> (64 - k)); };
    std::uint64_t* s = state_;
    const std::uint64_t result = rotl(s[1] * 5, 7) * 9;
    const std::uint64_t t = s[1] << 17;
    s[2] ^= s[0];
    s[3] ^= s[1];
    s[1] ^= s[2];
    s[0] ^= s[3];
    s[2] ^= t;
    s[3] = rotl(s[3], 45);
    return result;
}

void Random::randomize() {
    if (fixed_) return;
    seed(static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()));
}

void Random::seed(std::uint64_t s) {
    // splitmix64 spreads any seed, 0 included, over the whole state.
    for (std::uint64_t& w : state_) {
        s += 0x9e3779b97f4a7c15ULL;
        std::uint64_t z = s;
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
        z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
        w = z ^ (z >> 31);
    }
    seeded_ = true;
}

void Random::script(std::initializer_list<double> values) {
    scripted_.insert(scripted_.end(), values.begin(), values.end());
}

Random& rng() {
    static Random instance;
    return instance;
}

}  // namespace frb
