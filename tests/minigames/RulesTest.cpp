#include <gtest/gtest.h>

#include <limits>
#include <map>

#include "minigames/RoundRewards.h"
#include "minigames/bomb/BombRules.h"
#include "minigames/range/RangeRules.h"
#include "platform/services/Random.h"

namespace {

TEST(RoundRewardsTest, CountOneAddsOneAndStopsAtTheLargestCount) {
    const std::pair<int32_t, int32_t> cases[] = {
        {0, 1},
        {14, 15},
        {-3, -2},
        {std::numeric_limits<int32_t>::max() - 1, std::numeric_limits<int32_t>::max()},
        {std::numeric_limits<int32_t>::max(), std::numeric_limits<int32_t>::max()}};
    for (auto [before, after] : cases) {
        int32_t counter = before;
        EXPECT_EQ(minigames::CountOne(counter), after) << before;
        EXPECT_EQ(counter, after) << before;
    }
}

TEST(RoundRewardsTest, OccasionsAreThePositiveMultiples) {
    struct Case {
        int32_t count, every;
        bool due;
    } cases[] = {{15, 15, true},   {30, 15, true}, {45, 15, true}, {14, 15, false}, {16, 15, false}, {0, 15, false},
                 {-15, 15, false}, {7, 7, true},   {21, 7, true},  {8, 7, false},   {5, 0, false}};
    for (const Case& c : cases)
        EXPECT_EQ(minigames::IsNthOccasion(c.count, c.every), c.due) << c.count << "/" << c.every;
}

TEST(RangeRulesTest, DrawsAgainUntilItFindsAHiddenSlot) {
    platform::Random random(1);
    // The first call draws 1, which is up, then 0, which is hidden, leaving two values. The second
    // call rejects 1 again and takes 2.
    random.Script({1, 0, 1, 2});
    EXPECT_EQ(range::DrawHiddenSlot(random, {false, true, true}), 0u) << "slot 1 is up, so the second draw counts";
    EXPECT_EQ(random.ScriptedLeft(), 2u);
    EXPECT_EQ(range::DrawHiddenSlot(random, {true, true, false}), 2u);
    EXPECT_EQ(random.ScriptedLeft(), 0u);
}

// Drawing until a hidden slot turns up would never end here, so the full and the empty list must
// be caught before the first draw.
TEST(RangeRulesTest, WithEverySlotUpNothingIsDrawn) {
    platform::Random random(1);
    random.Script({0});
    EXPECT_EQ(range::DrawHiddenSlot(random, {true, true, true}), std::nullopt);
    EXPECT_EQ(range::DrawHiddenSlot(random, {}), std::nullopt);
    EXPECT_EQ(random.ScriptedLeft(), 1u) << "no draw was used up";
}

TEST(RangeRulesTest, EveryHiddenSlotIsReachedAndNoVisibleOne) {
    platform::Random random(5);
    std::map<size_t, int> seen;
    // Three hidden slots share 3000 draws, about 1000 each. The fixed seed gives the same counts
    // on each run, and 150 is far beyond the usual spread of about 26.
    for (int i = 0; i < 3000; ++i) ++seen[*range::DrawHiddenSlot(random, {false, true, false, false})];
    EXPECT_EQ(seen.count(1), 0u);
    for (size_t slot : {0u, 2u, 3u}) EXPECT_NEAR(seen[slot], 1000, 150) << slot;
}

TEST(BombRulesTest, ADigitCountsOnlyWhereItContinuesTheCode) {
    struct Case {
        const char* entered;
        int digit;
        int32_t code;
        bool right;
    } cases[] = {
        {"", 4, 40123456, true},          {"", 1, 40123456, false},       {"", 0, 40123456, false},
        {"4", 0, 40123456, true},         {"4012345", 6, 40123456, true}, {"4012345", 5, 40123456, false},
        {"40", 0, 40023456, true},        {"9", 9, 99999999, true},       {"", 1, 10000000, true},
        {"1000000", 0, 10000000, true},   {"", -1, 40123456, false},      {"", 10, 40123456, false},
        {"40123456", 0, 40123456, false},  // nothing continues a complete code
    };
    for (const Case& c : cases)
        EXPECT_EQ(bomb::IsNextDigit(c.entered, c.digit, c.code), c.right)
            << c.entered << "+" << c.digit << " of " << c.code;
}

// CodeEnd itself is excluded, so the largest code is one below it. With eight digits at both ends,
// each number between has eight too, and none loses a leading zero when written out.
TEST(BombRulesTest, CodesAreEightDigitsAndNeverStartWithZero) {
    EXPECT_EQ(std::to_string(bomb::CodeLow).size(), bomb::CodeLength);
    EXPECT_EQ(std::to_string(bomb::CodeEnd - 1).size(), bomb::CodeLength);
    EXPECT_FALSE(bomb::IsNextDigit("", 0, bomb::CodeLow));
    EXPECT_FALSE(bomb::IsNextDigit("", 0, bomb::CodeEnd - 1));
}

TEST(BombRulesTest, MainRowAndKeypadDigitsTypeTheirDigit) {
    const std::pair<const char*, std::optional<int>> cases[] = {
        {"0", 0},        {"7", 7},        {"9", 9},       {"Keypad 0", 0},   {"Keypad 5", 5},
        {"keypad 9", 9}, {"KEYPAD 3", 3}, {"A", {}},      {"Keypad +", {}},  {"Keypad Enter", {}},
        {"", {}},        {"10", {}},      {"Keypad", {}}, {"Keypad 10", {}}, {"Return", {}},
    };
    for (const auto& [key, digit] : cases) EXPECT_EQ(bomb::DigitOfKey(key), digit) << key;
}

}  // namespace
