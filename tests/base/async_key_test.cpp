/*
 * Drives an AsyncKey through scripted presses, releases and queries, and checks the flags each
 * query returns. kDown is set while the key is held; kPressedSinceQuery is set only on the first
 * query after a press.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/AsyncKey.h"

namespace frb {
namespace {

// What a query returns when a press came before it and the key is still held.
constexpr int kNow = AsyncKey::kDown | AsyncKey::kPressedSinceQuery;

// A script of presses (p), releases (r) and looks (q), and what each look sees.
struct Script {
    const char* name;
    std::string steps;
    std::vector<int> seen;
};

TEST(AsyncKey, OnlyTheFirstLookAfterAPressOfAHeldKeySeesItAsNew) {
    const Script scripts[] = {
        {"untouched", "qq", {0, 0}},
        {"held over three looks acts once", "pqqqr", {kNow, AsyncKey::kDown, AsyncKey::kDown}},
        {"pressed and released between looks", "prqq", {AsyncKey::kPressedSinceQuery, 0}},
        {"two clicks between looks count as one", "prprq", {AsyncKey::kPressedSinceQuery}},
        {"released, pressed again", "pqrqpq", {kNow, 0, kNow}},
        {"a lost release does not swallow the next press", "pqpq", {kNow, kNow}},
    };
    for (const Script& s : scripts) {
        AsyncKey key;
        std::vector<int> seen;
        // Presses and releases only change the key, and each 'q' adds one entry to seen.
        for (char c : s.steps) {
            if (c == 'p') key.press();
            if (c == 'r') key.release();
            if (c == 'q') seen.push_back(key.query());
        }
        EXPECT_EQ(seen, s.seen) << s.name;
    }
}

}  // namespace
}  // namespace frb
