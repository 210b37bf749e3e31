#include <gtest/gtest.h>

#include "art/Noise.h"
#include "art/Rng.h"

namespace {

using art::Noise;

TEST(NoiseTest, SameInputsSameValuesAndSeedsDiffer) {
    int differing = 0;
    for (int i = 0; i < 50; ++i) {
        const float x = i * 0.37f, y = i * 0.21f;
        EXPECT_EQ(Noise::Value(x, y, 5), Noise::Value(x, y, 5));
        EXPECT_EQ(Noise::Smooth(x, y, 5), Noise::Smooth(x, y, 5));
        // The comparison adds 0 or 1. At least 46 of the 50 points must differ, which leaves room
        // for a few chance matches.
        differing += Noise::Fractal(x, y, 5, 4) != Noise::Fractal(x, y, 6, 4);
    }
    EXPECT_GT(differing, 45);
}

TEST(NoiseTest, ValuesStayInUnitRange) {
    for (int i = 0; i < 2000; ++i) {
        const float x = i * 0.173f - 50, y = i * 0.291f - 80;
        for (float v :
             {Noise::Value(x, y, 3), Noise::Smooth(x, y, 3), Noise::Fractal(x, y, 3, 5), Noise::Hash(i, -i, 3)}) {
            EXPECT_GE(v, 0.0f);
            EXPECT_LT(v, 1.0f);
        }
    }
}

TEST(NoiseTest, PeriodicNoiseWrapsExactly) {
    for (int period : {3, 4, 8}) {
        for (int i = 0; i < 40; ++i) {
            const float x = i * 0.1f, y = i * 0.07f;
            EXPECT_NEAR(Noise::Value(x, y, 9, period), Noise::Value(x + period, y, 9, period), 1e-5f);
            EXPECT_NEAR(Noise::Value(x, y, 9, period), Noise::Value(x, y - period, 9, period), 1e-5f);
            EXPECT_NEAR(Noise::Fractal(x, y, 9, 3, period), Noise::Fractal(x + period, y + period, 9, 3, period),
                        1e-5f);
            EXPECT_NEAR(Noise::Cellular(x, y, 9, period).nearest, Noise::Cellular(x + period, y, 9, period).nearest,
                        1e-4f);
        }
    }
}

TEST(NoiseTest, RngIsDeterministicAndRespectsItsRanges) {
    art::Rng a(42), b(42), c(43);
    bool anyDifferent = false;
    for (int i = 0; i < 100; ++i) {
        const uint64_t va = a.Next();
        EXPECT_EQ(va, b.Next());
        anyDifferent |= va != c.Next();
        const int n = a.Int(3, 7);
        // b repeats a's draws to stay in step with it; without them the next comparison of a and b
        // would fail.
        b.Int(3, 7);
        EXPECT_GE(n, 3);
        EXPECT_LT(n, 7);
        const float f = a.Uniform(-2, 2);
        b.Uniform(-2, 2);
        EXPECT_GE(f, -2);
        EXPECT_LT(f, 2);
    }
    EXPECT_TRUE(anyDifferent);
    // The upper bound is exclusive, so 5 to 5 is an empty range, which yields its lower bound.
    EXPECT_EQ(a.Int(5, 5), 5);
}

}  // namespace
