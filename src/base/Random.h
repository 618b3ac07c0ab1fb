#pragma once
// The one random generator of the game. Rules draw from it with Rnd();
// tests seed it or script the exact numbers it hands out.
#include <array>
#include <cstdint>
#include <initializer_list>
#include <vector>

namespace frb {

class Random {
public:
    // A fresh number r with 0 <= r < 1. Inline: a quick match draws dozens
    // of times and the script check must cost no more than a compare.
    double next() {
        ++draws_;
        if (scriptPos_ < scripted_.size()) [[unlikely]]
            return takeScripted();
        // 53 random bits give every double in [0, 1) with equal spacing.
        return static_cast<double>(nextBits() >> 11) * (1.0 / 9007199254740992.0);
    }
    // Reseed from the clock (ignored while a test holds the generator fixed).
    void randomize();
    void seed(std::uint64_t s) { state_ = spread(s); }
    // Hand out these numbers first, in order, before falling back to the stream.
    void script(std::initializer_list<double> values);
    void clearScript() {
        scripted_.clear();
        scriptPos_ = 0;
    }
    std::size_t scriptedLeft() const { return scripted_.size() - scriptPos_; }
    // While fixed, randomize() keeps the current stream so seeded tests replay exactly.
    void setFixed(bool fixed) { fixed_ = fixed; }
    std::uint64_t drawCount() const { return draws_; }

private:
    // splitmix64 spreads any seed, 0 included, over the whole state.
    static constexpr std::array<std::uint64_t, 4> spread(std::uint64_t s) {
        std::array<std::uint64_t, 4> words{};
        for (std::uint64_t& w : words) {
            s += 0x9e3779b97f4a7c15ULL;
            std::uint64_t z = s;
            z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
            z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
            w = z ^ (z >> 31);
        }
        return words;
    }
    static constexpr std::uint64_t rotl(std::uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }

    // xoshiro256**: reseeding costs four words, not a 312-word state, and the
    // matchday rules reseed before every pairing.
    std::uint64_t nextBits() {
        std::uint64_t* s = state_.data();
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
    double takeScripted();

    // A generator nobody seeded starts from a fixed seed of its own.
    std::array<std::uint64_t, 4> state_ = spread(0x5eedULL);
    std::vector<double> scripted_;
    std::size_t scriptPos_ = 0;
    bool fixed_ = false;
    std::uint64_t draws_ = 0;
};

namespace detail {
// Constant-initialised, so it is ready before any other static needs it and
// a draw reaches it without a guard.
extern Random theRandom;
}  // namespace detail

inline Random& rng() { return detail::theRandom; }
inline double Rnd() { return rng().next(); }
inline void Randomize() { rng().randomize(); }

}  // namespace frb
