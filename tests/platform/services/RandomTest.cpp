#include "platform/services/Random.h"

#include <gtest/gtest.h>

#include <climits>
#include <set>
#include <stdexcept>

namespace {

using platform::Random;

TEST(RandomTest, DrawsStayInsideTheHalfOpenRange) {
    struct Case {
        int a;
        int b;
    };
    const Case cases[] = {{0, 1},
                          {0, 2},
                          {1, 1000},
                          {-1000, 1001},
                          {-130, 130},
                          {INT_MIN, INT_MAX},
                          {INT_MAX - 1, INT_MAX},
                          {INT_MIN, INT_MIN + 1},
                          {10000000, 100000000}};
    Random random(7);
    for (const Case& range : cases) {
        for (int i = 0; i < 5000; ++i) {
            const int value = random.Range(range.a, range.b);
            ASSERT_GE(value, range.a) << range.a << ".." << range.b;
            ASSERT_LT(value, range.b) << range.a << ".." << range.b;
        }
    }
}

TEST(RandomTest, SmallRangeReachesEveryValueIncludingTheLowerBound) {
    Random random(11);
    std::set<int> seen;
    // With five possible values, 2000 draws make a miss practically impossible, and the fixed seed
    // makes the outcome the same on every run.
    for (int i = 0; i < 2000; ++i) seen.insert(random.Range(-2, 3));
    EXPECT_EQ(seen, (std::set<int>{-2, -1, 0, 1, 2}));
}

TEST(RandomTest, EmptyOrReversedRangeReturnsTheLowerBoundWithoutDrawing) {
    Random drawn(3);
    Random untouched(3);
    EXPECT_EQ(drawn.Range(5, 5), 5);
    EXPECT_EQ(drawn.Range(9, -4), 9);
    EXPECT_EQ(drawn.Range(0, 0), 0);
    // The empty draws must not have advanced the generator.
    EXPECT_EQ(drawn.Range(0, 1 << 30), untouched.Range(0, 1 << 30));
}

TEST(RandomTest, SameSeedGivesTheSameSequenceAndReseedingRestartsIt) {
    Random first(123456789);
    Random second(123456789);
    std::vector<int> sequence;
    for (int i = 0; i < 200; ++i) {
        sequence.push_back(first.Range(-1000, 1001));
        ASSERT_EQ(sequence.back(), second.Range(-1000, 1001));
    }
    first.Seed(123456789);
    for (int value : sequence) ASSERT_EQ(first.Range(-1000, 1001), value);
    Random other(987654321);
    int differences = 0;
    for (int value : sequence) differences += other.Range(-1000, 1001) != value;
    // Two unrelated sequences agree on a draw about once in 2001 times, so nearly all 200 should
    // differ; 150 leaves ample room.
    EXPECT_GT(differences, 150);
}

TEST(RandomTest, MappingDoesNotDependOnTheStandardLibrary) {
    // mt19937_64's 10000th output for its default seed is fixed by the C++ standard; a range of
    // 2^30 maps it with no rejection, so the draw is that output mod 2^30.
    Random random(5489);
    int value = 0;
    for (int i = 0; i < 10000; ++i) value = random.Range(0, 1 << 30);
    // 2^64 is a multiple of 2^30, so each remainder is equally likely and no output has to be
    // thrown away; 10000 calls therefore use exactly 10000 outputs.
    EXPECT_EQ(value, int(9981545732273789042ULL % (1ULL << 30)));
}

TEST(RandomTest, ScriptedDrawsComeFirstInOrderThenTheGeneratorContinues) {
    Random scripted(42);
    Random plain(42);
    scripted.Script({3, 0, 7});
    // A second script is appended to the first and does not replace it.
    scripted.Script({9});
    EXPECT_EQ(scripted.ScriptedLeft(), 4u);
    EXPECT_EQ(scripted.Range(0, 10), 3);
    // A range with one possible value still uses up a scripted entry, unlike an empty range.
    EXPECT_EQ(scripted.Range(0, 1), 0);
    EXPECT_EQ(scripted.Range(7, 8), 7);
    EXPECT_EQ(scripted.Range(-5, 10), 9);
    EXPECT_EQ(scripted.ScriptedLeft(), 0u);
    // Scripted draws must leave the generator where it was, so it now matches one that has drawn
    // nothing.
    for (int i = 0; i < 20; ++i) EXPECT_EQ(scripted.Range(0, 1000), plain.Range(0, 1000));
}

TEST(RandomTest, EmptyRangeDoesNotUseUpAScriptedValue) {
    Random random(1);
    random.Script({4});
    EXPECT_EQ(random.Range(0, 0), 0);
    EXPECT_EQ(random.ScriptedLeft(), 1u);
    EXPECT_EQ(random.Range(0, 5), 4);
}

TEST(RandomTest, ScriptedValueOutsideTheRangeThrows) {
    struct Case {
        int value;
        int a;
        int b;
    };
    // The upper bound is excluded for scripted values too, so 10 is refused for 0 to 10. Throwing
    // makes a script that is out of step with the code fail at that draw.
    const Case cases[] = {{10, 0, 10}, {-1, 0, 10}, {5, 6, 9}, {100000000, 10000000, 100000000}};
    for (const Case& bad : cases) {
        Random random(1);
        random.Script({bad.value});
        EXPECT_THROW(random.Range(bad.a, bad.b), std::logic_error) << bad.value;
    }
}

}  // namespace
