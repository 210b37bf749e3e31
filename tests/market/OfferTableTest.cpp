#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "market/MarketPrice.h"
#include "market/OfferTable.h"
#include "platform/services/Random.h"

namespace {

// One input pair and its rounded result. For 73 over 20 the quotient is 4.0149996..., so the step
// is 4.01; an exact factor of 1.1 would land on the midpoint 4.015.
struct StepCase {
    double base;
    int count;
    double step;
};

// (base x 2.0999999046325684 - base) / count, to two decimals with midpoints to even.
const StepCase StepCases[] = {
    {10, 5, 2.20},
    {10, 7, 1.57},
    {10, 10, 1.10},
    {10, 20, 0.55},
    {73, 10, 8.03},
    {73, 20, 4.01},
    {73, 5, 16.06},
    {1, 16, 0.07},
    // 54.99999523...: the single-precision 2.1 keeps the step just under 55, and it rounds up.
    {1000, 20, 55.00},
};

}  // namespace

TEST(OfferTableTest, TheStepSpansAboutOnePointOneTimesTheBaseRoundedToHundredths) {
    for (const StepCase& c : StepCases)
        EXPECT_DOUBLE_EQ(OfferStep(c.base, c.count), c.step) << c.base << " over " << c.count;
}

TEST(OfferTableTest, AMinimumOfTenWithTenRowsRisesByOneTenFromTheFirstOffer) {
    // The step comes from the catalogue minimum of 10, not from the first offer of 12.34.
    const double step = OfferStep(OfferBase(10.0f, false), 10);
    ASSERT_DOUBLE_EQ(step, 1.10);
    const std::vector<double> prices = OfferPrices(12.34, step, 10);
    const std::vector<std::string> shown = {"12.34 G", "13.44 G", "14.54 G", "15.64 G", "16.74 G",
                                            "17.84 G", "18.94 G", "20.04 G", "21.14 G", "22.24 G"};
    ASSERT_EQ(prices.size(), shown.size());
    double accumulated = 12.34;
    for (size_t i = 0; i < prices.size(); ++i) {
        EXPECT_EQ(FormatMarketPrice(prices[i]), shown[i]) << "row " << i;
        // What a row charges is the running sum itself, bit for bit, not 12.34 + i x 1.10.
        if (i > 0) accumulated += 1.10;
        EXPECT_EQ(prices[i], accumulated) << "row " << i;
    }
}

TEST(OfferTableTest, StatTrackBuildsOnSevenPointThreeTimesTheMinimum) {
    // Exact equality holds because 10 x 7.3f rounds to 73 in single precision.
    EXPECT_EQ(OfferBase(10.0f, true), 73.0);
    EXPECT_EQ(OfferBase(1.15f, true), static_cast<double>(1.15f * 7.3f));
    EXPECT_NE(OfferBase(1.15f, true), 1.15 * 7.3) << "the product is taken in single precision";
    const std::vector<double> prices = OfferPrices(73.0, OfferStep(73.0, 10), 10);
    // Row 1 is 73 + 8.03, and row 9 is 73 + 9 x 8.03 = 145.27.
    EXPECT_EQ(FormatMarketPrice(prices[1]), "81.03 G");
    EXPECT_EQ(FormatMarketPrice(prices[9]), "145.27 G");
}

TEST(OfferTableTest, TheFirstOfferLiesBetweenTheCatalogueMinimumAndTheOwnPriceInHundredths) {
    struct Case {
        float minimum;
        bool stattrack;
        double ownPrice;
        int lower, upper;
    };
    // The upper bound is exclusive, one hundredth past the own price: 15.37 gives 1538, so 1537
    // can still be drawn.
    const Case cases[] = {
        {10.0f, false, 15.37, 1000, 1538},
        {10.0f, true, 100.0, 7300, 10001},
        {10.0f, false, 10.0, 1000, 1001},  // only the minimum itself
        // 1.15f x 100 is 115 in single precision but 114.99999761... in double.
        {1.15f, false, 5.0, 115, 501},
    };
    for (const Case& c : cases) {
        const HundredthsRange range = FirstOfferRange(c.minimum, c.stattrack, c.ownPrice);
        EXPECT_EQ(range.lower, c.lower) << c.minimum << " / " << c.ownPrice;
        EXPECT_EQ(range.upper, c.upper) << c.minimum << " / " << c.ownPrice;
    }
    platform::Random random(1);
    random.Script({1234});
    EXPECT_DOUBLE_EQ(DrawFirstOffer({1000, 1538}, random), 12.34);
    random.Script({1537});
    EXPECT_DOUBLE_EQ(DrawFirstOffer({1000, 1538}, random), 15.37);
}

TEST(OfferTableTest, AnItemPricedBelowItsMinimumOffersTheMinimumWithoutADraw) {
    const HundredthsRange range = FirstOfferRange(10.0f, false, 7.5);
    EXPECT_EQ(range.lower, 1000);
    // 7.5 gives 750 + 1, which lies below the lower bound, so there is nothing to draw from.
    EXPECT_EQ(range.upper, 751);
    platform::Random random(1);
    random.Script({5});
    EXPECT_DOUBLE_EQ(DrawFirstOffer(range, random), 10.0);
    // The scripted value is still waiting, which proves that no draw took place.
    EXPECT_EQ(random.ScriptedLeft(), 1u);
}

TEST(OfferTableTest, AbsurdPricesSaturateInsteadOfOverflowing) {
    const HundredthsRange range = FirstOfferRange(1e30f, false, 1e300);
    EXPECT_EQ(range.lower, std::numeric_limits<int>::max());
    // The extra hundredth must not be added past the largest int either.
    EXPECT_EQ(range.upper, std::numeric_limits<int>::max());
    EXPECT_TRUE(OfferPrices(1, 1, 0).empty());
    // Zero rows give a zero step instead of a division by zero.
    EXPECT_EQ(OfferStep(10, 0), 0);
}

TEST(MarketPriceTest, TwoDecimalsWithAPointAndTheGoldMark) {
    EXPECT_EQ(FormatMarketPrice(12.5), "12.50 G");
    EXPECT_EQ(FormatMarketPrice(7), "7.00 G");
    EXPECT_EQ(FormatMarketPrice(1e6), "1000000.00 G");
}
