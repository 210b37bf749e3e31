#include <gtest/gtest.h>

#include "cases/OpeningSummary.h"
#include "cases/SeriesOffer.h"
#include "cases/SummaryLines.h"

namespace {

using Rarity = mainDBTypes::RarityGradation;
using Currency = mainDBTypes::Currency;

TEST(OpeningSummaryTest, TotalsWeighTheDropsAgainstOneCasePricePerDrop) {
    OpeningSummary summary("\"Fable\" Case", Currency::Gold, 280);
    // Before the first drop both totals are zero, because the cost counts drops and not the case
    // itself.
    EXPECT_EQ(summary.DropsValue(), 0);
    EXPECT_EQ(summary.CasesCost(), 0);
    summary.Add({"AKR \"Swirl\"", Rarity::Rare, 22.5, false});
    summary.Add({"M4 \"Ember\"", Rarity::Epic, 146.75, true});
    summary.Add({"UMP \"Fern\"", Rarity::Epic, 34.25, false});
    // 22.5 + 146.75 + 34.25 = 203.5, against three cases at 280 = 840.
    EXPECT_DOUBLE_EQ(summary.DropsValue(), 203.5);
    EXPECT_DOUBLE_EQ(summary.CasesCost(), 840);
    ASSERT_TRUE(summary.Balance());
    EXPECT_DOUBLE_EQ(*summary.Balance(), 203.5 - 840);

    const SummaryLines lines = SummaryLines::Compose(summary);
    ASSERT_EQ(lines.rows.size(), 3u);
    EXPECT_EQ(lines.rows[1].name, "StatTrack M4 \"Ember\"");
    EXPECT_EQ(lines.rows[1].price, "146.75 Gold");
    EXPECT_EQ(lines.value, "Drops worth: 203.50 Gold");
    EXPECT_EQ(lines.cost, "Cases cost: 840.00 Gold");
    EXPECT_EQ(lines.balance, "Net result: -636.50 Gold");
    EXPECT_FALSE(lines.gained);
}

TEST(OpeningSummaryTest, ACoinCaseHasNoGoldBalance) {
    OpeningSummary summary("\"Fable\" Box", Currency::Coin, 65);
    summary.Add({"Sticker", Rarity::Common, 3.5, false});
    summary.Add({"Sticker", Rarity::Uncommon, 4, false});
    // Two drops at 65 cost 130, but drops are worth Gold, so a Coin cost cannot be subtracted from
    // them.
    EXPECT_DOUBLE_EQ(summary.CasesCost(), 130);
    EXPECT_FALSE(summary.Balance());
    const SummaryLines lines = SummaryLines::Compose(summary);
    EXPECT_EQ(lines.cost, "Cases cost: 130 Coin");
    EXPECT_TRUE(lines.balance.empty());
}

TEST(OpeningSummaryTest, AGainReadsWithAPlusSign) {
    OpeningSummary summary("\"Fable\" Case", Currency::Gold, 280);
    summary.Add({"Knife", Rarity::Arcane, 2000, false});
    const SummaryLines lines = SummaryLines::Compose(summary);
    EXPECT_EQ(lines.balance, "Net result: +1720.00 Gold");
    EXPECT_TRUE(lines.gained);
}

TEST(SeriesOfferTest, OffersTheStepsOwnedAndAllCopiesBetweenThemUpToTen) {
    const std::vector<std::pair<int, std::vector<int>>> table{{0, {}},          {1, {}},          {2, {2}},
                                                              {3, {2, 3}},      {5, {2, 5}},      {7, {2, 5, 7}},
                                                              {10, {2, 5, 10}}, {11, {2, 5, 10}}, {500, {2, 5, 10}}};
    for (const auto& [owned, counts] : table) EXPECT_EQ(SeriesOffer::Counts(owned), counts) << owned << " owned";
}

}  // namespace
