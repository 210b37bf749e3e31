// Identical cases folded into one cell of the shown order, and the inventory's running worth.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "inventory/CaseStacks.h"
#include "inventory/InventoryWorth.h"

namespace {

ItemData Case(const std::string& name) {
    ItemData entry(name, mainDBTypes::Collection_::Fable, 0, {}, {}, 0, false);
    entry.type = mainDBTypes::ItemType::Case;
    return entry;
}

ItemData Weapon(const std::string& name, double price) {
    ItemData entry(name, mainDBTypes::Collection_::Fable, price, std::vector<std::string>(4),
                   std::vector<std::string>(1), 0, false);
    entry.type = mainDBTypes::ItemType::Weapon;
    return entry;
}

TEST(CaseStacksTest, EachCaseNameKeepsItsFirstShownCopyWithTheCount) {
    // Saved: A, gun, B, A, gun (same name: items never fold), A.
    const std::vector<ItemData> entries{Case("A"), Weapon("gun", 5), Case("B"), Case("A"), Weapon("gun", 5), Case("A")};
    const struct {
        const char* what;
        std::vector<int> shown;
        std::vector<int> order;
        std::vector<int> sizes;
    } cases[] = {
        {"saved order", {0, 1, 2, 3, 4, 5}, {0, 1, 2, 4}, {3, 1, 1, 0, 1, 0}},
        {"newest first", {5, 4, 3, 2, 1, 0}, {5, 4, 2, 1}, {0, 1, 1, 0, 1, 3}},
        // A search that shows only some copies counts only those.
        {"searched", {3, 5, 1}, {3, 1}, {0, 1, 0, 2, 0, 0}},
        {"indices outside the list are dropped", {-1, 0, 9, 3}, {0}, {2, 0, 0, 0, 0, 0}},
    };
    for (const auto& entry : cases) {
        SCOPED_TRACE(entry.what);
        const CaseStacks stacks = StackCases(entries, entry.shown);
        EXPECT_EQ(stacks.order, entry.order);
        EXPECT_EQ(stacks.sizes, entry.sizes);
    }
}

TEST(InventoryWorthTest, TheRunningSumFollowsEveryAddAndRemoval) {
    const std::vector<ItemData> entries{Weapon("a", 12.5), Case("A"), Weapon("b", 0.1), Weapon("c", 0.2)};
    InventoryWorth worth;
    for (const ItemData& entry : entries) worth.Add(entry);
    EXPECT_DOUBLE_EQ(worth.Total(), 12.8);
    EXPECT_EQ(worth.Count(), 4);
    worth.Remove(entries[0]);
    // A running sum of decimal prices is off by rounding only, far below a cent.
    EXPECT_NEAR(worth.Total(), 0.3, 1e-9);
    EXPECT_EQ(worth.Count(), 3);
    worth.Remove(entries[2]);
    worth.Remove(entries[3]);
    // Only a case is left: whatever the rounding left, it is worth nothing, not a hair below.
    EXPECT_GE(worth.Total(), 0);
    EXPECT_NEAR(worth.Total(), 0, 1e-9);
    worth.Remove(entries[1]);
    // Empty is exactly nothing, with no rounding left from the sums before; a removal past empty
    // changes nothing.
    EXPECT_EQ(worth.Total(), 0);
    worth.Remove(entries[3]);
    EXPECT_EQ(worth.Count(), 0);
    EXPECT_EQ(worth.Total(), 0);
}

TEST(InventoryWorthTest, AnUnknownPriceCountsAsNothing) {
    const std::vector<ItemData> entries{Weapon("a", std::numeric_limits<double>::quiet_NaN()),
                                        Weapon("b", std::numeric_limits<double>::infinity()), Weapon("c", -3),
                                        Weapon("d", 2)};
    InventoryWorth worth;
    worth.Recount(entries);
    EXPECT_EQ(worth.Count(), 4);
    EXPECT_DOUBLE_EQ(worth.Total(), 2);
    worth.Remove(entries[0]);
    EXPECT_TRUE(std::isfinite(worth.Total()));
    EXPECT_DOUBLE_EQ(worth.Total(), 2);
}

}  // namespace
