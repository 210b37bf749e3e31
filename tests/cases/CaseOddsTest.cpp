#include <gtest/gtest.h>

#include "cases/CaseOdds.h"
#include "cases/DropTable.h"

namespace {

using Item = mainDBTypes::ObjectInfo::Collection;

Item Named(std::string name) {
    Item item;
    item.name = std::move(name);
    return item;
}

TEST(CaseOdds, DisclosesTheWalksRealChancesAndEachItemsShare) {
    const DropTable table({0, 0, 53, 30, 15, 2});
    const CaseOdds::Items items{
        {}, {}, {Named("r1"), Named("r2")}, {Named("e1")}, {Named("l1"), Named("l2"), Named("l3")}, {Named("a1")}};
    const CaseOdds odds = CaseOdds::Disclose(table, items);
    ASSERT_EQ(odds.rarities.size(), 4u);
    const int expectedRarity[] = {5, 4, 3, 2};
    const int expectedDraws[] = {201, 1500, 3000, 5300};
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(odds.rarities[i].rarity, expectedRarity[i]);
        EXPECT_EQ(odds.rarities[i].draws, expectedDraws[i]);
    }
    EXPECT_EQ(CaseOdds::FormatPercent(odds.rarities[0].percent), "2.01%");
    EXPECT_EQ(CaseOdds::FormatPercent(odds.rarities[3].percent), "52.99%");  // 5300 of 10001, not 53
    ASSERT_EQ(odds.items.size(), 7u);
    EXPECT_EQ(odds.items[0].name, "r1");
    EXPECT_DOUBLE_EQ(odds.items[0].percent, 100.0 * 5300 / 10001 / 2);
    EXPECT_EQ(odds.items[6].name, "a1");
    EXPECT_DOUBLE_EQ(odds.items[6].percent, 100.0 * 201 / 10001);
    EXPECT_DOUBLE_EQ(odds.items[3].percent, 100.0 * 1500 / 10001 / 3);
    EXPECT_EQ(odds.undrawnDraws, 0);
    double total = 0;
    for (const auto& item : odds.items) total += item.percent;
    EXPECT_NEAR(total, 100.0, 1e-9);
}

TEST(CaseOdds, ARarityWithoutItemsAndATableShortOfTheWholeFillNoCell) {
    // Rare has no items; the table gives 9000 of 10000.
    const DropTable table({0, 50, 30, 10});
    const CaseOdds::Items items{{}, {Named("u")}, {}, {Named("e")}, {}, {}};
    const CaseOdds odds = CaseOdds::Disclose(table, items);
    ASSERT_EQ(odds.rarities.size(), 2u);
    EXPECT_EQ(odds.rarities[0].rarity, 3);
    // Rarity 3 has weight 1000 and is the first in the walk, so it also takes draw 0.
    EXPECT_EQ(odds.rarities[0].draws, 1001);
    EXPECT_EQ(odds.rarities[1].rarity, 1);
    // 3000 draws select rarity 2, which has no items, and 1000 lie beyond the table's total of
    // 9000.
    EXPECT_EQ(odds.undrawnDraws, 3000 + 1000);
    EXPECT_EQ(odds.rarities[1].draws + odds.rarities[0].draws + odds.undrawnDraws, DropTable::DrawCount);
}

TEST(CaseOdds, AChanceTooSmallForTwoDecimalsReadsBelowOneHundredth) {
    const std::pair<double, const char*> cases[] = {
        {0, "0.00%"},       {100.0 / 10001 / 3, "<0.01%"},
        {0.0049, "<0.01%"}, {0.005, "0.01%"},
        {0.0051, "0.01%"},  {2.0098, "2.01%"},
        {100, "100.00%"},
    };
    for (const auto& [percent, text] : cases) EXPECT_EQ(CaseOdds::FormatPercent(percent), text) << percent;
}

}  // namespace
