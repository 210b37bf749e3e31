#include <gtest/gtest.h>

#include <limits>

#include "minigames/clicker/ClickerRules.h"

namespace {

TEST(ClickerRulesTest, PricesDoubleWithEveryLevelFromTheStartPrice) {
    const int prices[] = {10,    20,    40,    80,    160,    320,    640,    1280,    2560,   5120,
                          10240, 20480, 40960, 81920, 163840, 327680, 655360, 1310720, 2621440};
    long long total = 0;
    for (int level = 1; level <= 19; ++level) {
        EXPECT_EQ(ClickerRules::GetNewPrice(10, level), prices[level - 1]) << "level " << level;
        total += ClickerRules::GetNewPrice(10, level);
    }
    EXPECT_EQ(total, 5242870) << "the whole way to level 20";
    EXPECT_EQ(ClickerRules::GetNewPrice(7, 1), 7);
}

// An edited save can hold any level: the price saturates instead of overflowing.
TEST(ClickerRulesTest, AnOutlandishLevelCostsTheLargestPriceRatherThanOverflowing) {
    // Level 28 costs 1342177280, the last price that still fits an int. Doubling it gives
    // 2684354560, so from level 29 on the result stays at the maximum.
    EXPECT_EQ(ClickerRules::GetNewPrice(10, 28), 10 * (1 << 27));
    EXPECT_EQ(ClickerRules::GetNewPrice(10, 29), std::numeric_limits<int>::max());
    EXPECT_EQ(ClickerRules::GetNewPrice(10, 30), std::numeric_limits<int>::max());
    EXPECT_EQ(ClickerRules::GetNewPrice(10, 5000), std::numeric_limits<int>::max());
    // Level 0 lies below the first level and costs nothing.
    EXPECT_EQ(ClickerRules::GetNewPrice(10, 0), 0);
}

TEST(ClickerRulesTest, ATapEarnsTheLevelTimesTheRateTimesTheBonus) {
    struct Case {
        double rate;
        int level;
        int bonus;
        double earned;
    };
    // For example 0.25 x 4 x 5 = 5, and a bonus of 0 wipes out the whole tap.
    const Case cases[] = {{0.25, 1, 1, 0.25}, {0.25, 4, 5, 5}, {1, 2, 5, 10}, {1, 20, 1, 20}, {0.25, 3, 0, 0}};
    for (const Case& c : cases) EXPECT_DOUBLE_EQ(ClickerRules::Earnings(c.rate, c.level, c.bonus), c.earned);
}

TEST(ClickerRulesTest, PerTapFiguresAreShortDecimalsWithAPoint) {
    EXPECT_EQ(ClickerRules::PerTapText(0.5), "0.5");
    EXPECT_EQ(ClickerRules::PerTapText(1.25), "1.25");
    EXPECT_EQ(ClickerRules::PerTapText(5), "5");
    EXPECT_EQ(ClickerRules::PerTapText(0.25 * 3), "0.75");
}

}  // namespace
