#pragma once
// The one random generator of the game. Rules draw from it with Rnd();
// tests seed it or script the exact numbers it hands out.
#include <cstdint>
#include <deque>

namespace frb {

class Random {
public:
    // A fresh number r with 0 <= r < 1.
    double next();
    // Reseed from the clock (ignored while a test holds the generator fixed).
    void randomize();
    void seed(std::uint64_t s);
    // Hand out these numbers first, in order, before falling back to the stream.
    void script(std::initializer_list<double> values);
    void clearScript() { scripted_.clear(); }
    std::size_t scriptedLeft() const { return scripted_.size(); }
    // While fixed, randomize() keeps the current stream so seeded tests replay exactly.
    void setFixed(bool fixed) { fixed_ = fixed; }
    std::uint64_t drawCount() const { return draws_; }

private:
    // xoshiro256**: reseeding costs four words, not a 312-word state, and the
    // matchday rules reseed before every pairing.
    std::uint64_t nextBits();
    std::uint64_t state_[4] = {};
    bool seeded_ = false;
    std::deque<double> scripted_;
    bool fixed_ = false;
    std::uint64_t draws_ = 0;
};

Random& rng();
inline double Rnd() { return rng().next(); }
inline void Randomize() { rng().randomize(); }

}  // namespace frb
