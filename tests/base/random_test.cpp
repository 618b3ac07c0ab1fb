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
