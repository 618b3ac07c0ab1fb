#include <gtest/gtest.h>

#include "base/Random.h"

using frb::Random;

TEST(Random, SeededStreamsReplayAndStayInUnitInterval) {
    Random a, b;
    a.seed(42);
    b.seed(42);
    for (int i = 0; i < 1000; ++i) {
        double x = a.next();
        EXPECT_EQ(x, b.next());
        EXPECT_GE(x, 0.0);
        EXPECT_LT(x, 1.0);
    }
}

TEST(Random, ScriptedValuesComeFirstThenTheStream) {
    Random a, b;
    a.seed(7);
    b.seed(7);
    a.script({0.25, 0.75});
    EXPECT_EQ(a.next(), 0.25);
    EXPECT_EQ(a.next(), 0.75);
    EXPECT_EQ(a.next(), b.next());
}

TEST(Random, FixedGeneratorIgnoresReseedFromClock) {
    Random a, b;
    a.seed(3);
    b.seed(3);
    a.setFixed(true);
    a.randomize();
    EXPECT_EQ(a.next(), b.next());
}

// The stream itself, pinned: every seeded rule and test replays from it, so
// a change in seeding or in the draw fails here first. A generator nobody
// seeded has a fixed stream of its own.
TEST(Random, StreamsArePinned) {
    Random fresh, seeded;
    seeded.seed(42);
    const double freshDraws[] = {0.9343863391160464, 0.88265329999531517, 0.84635957423786756};
    const double seededDraws[] = {0.083862971059882163, 0.37898025066266861, 0.68004341102813937};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(fresh.next(), freshDraws[i]) << i;
        EXPECT_EQ(seeded.next(), seededDraws[i]) << i;
    }
    EXPECT_EQ(fresh.drawCount(), 3u);
}

// A script may be topped up while it runs and is cleared with what is left;
// every number handed out counts as a draw, and the stream goes on where
// it stood, untouched by the scripted numbers.
TEST(Random, ScriptTopsUpClearsAndCounts) {
    Random a, b;
    a.seed(9);
    b.seed(9);
    a.script({0.1, 0.2});
    EXPECT_EQ(a.next(), 0.1);
    a.script({0.3});
    EXPECT_EQ(a.scriptedLeft(), 2u);
    EXPECT_EQ(a.next(), 0.2);
    EXPECT_EQ(a.next(), 0.3);
    EXPECT_EQ(a.scriptedLeft(), 0u);
    EXPECT_EQ(a.next(), b.next());
    a.script({0.4, 0.5, 0.6});
    EXPECT_EQ(a.next(), 0.4);
    a.clearScript();
    EXPECT_EQ(a.scriptedLeft(), 0u);
    EXPECT_EQ(a.next(), b.next());
    EXPECT_EQ(a.drawCount(), 6u);
}
