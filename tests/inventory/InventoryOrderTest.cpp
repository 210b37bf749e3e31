#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "catalogue/CatalogueData.h"
#include "inventory/InventoryOrder.h"
#include "inventory/SearchFold.h"
#include "support/GameTestScene.h"

namespace {

using C = mainDBTypes::Collection_;
using K = mainDBTypes::ItemType;
using R = mainDBTypes::RarityGradation;

// The small catalogue, plus a Legendary knife and a Russian-named item in collection 2.
CatalogueData Catalogue() {
    CatalogueData data;
    testsupport::FillSmallCatalogue(data);
    auto item = [](std::string name, mainDBTypes::Type type, R rarity) {
        mainDBTypes::ObjectInfo::Collection record;
        record.name = std::move(name);
        record.type = type;
        record.rarity = rarity;
        return record;
    };
    // Entries 4 and 5 below are saved under Empire, and these two records give them a rarity
    // there. Legendary occurs only here, so the rarity sort has a single clear first place.
    data.mainDB_[2].collection.push_back(item("Kunai \"Ёлка\"", mainDBTypes::Type::Kunai, R::Legendary));
    data.mainDB_[2].collection.push_back(item("AKR \"Plain\"", mainDBTypes::Type::AKR, R::Common));
    return data;
}

ItemData Entry(std::string name, C collection, double price, K kind) {
    // Four empty sticker slots and one empty charm slot, the shape of an entry with nothing
    // fitted. The kind is not among the constructor's arguments, so it is set afterwards.
    ItemData entry(std::move(name), collection, price, {"", "", "", ""}, {""}, 0, false);
    entry.type = kind;
    return entry;
}

// Saved order; the comments give each entry's rarity, price and collection.
std::vector<ItemData> Entries() {
    return {
        Entry("AKR \"Plain\"", C::Fable, 12, K::Weapon),    // 0: Common, 12, Fable
        Entry("\"Fable\" Case", C::Fable, 0, K::Case),      // 1: a case
        Entry("Gloves \"Soft\"", C::Fable, 80, K::Knife),   // 2: Epic, 80, Fable
        Entry("AKR \"Swirl\"", C::Fable, 12, K::Weapon),    // 3: Rare, 12, Fable
        Entry("Kunai \"Ёлка\"", C::Empire, 300, K::Knife),  // 4: Legendary, 300, Empire
        Entry("AKR \"Plain\"", C::Empire, 11, K::Weapon),   // 5: Common, 11, Empire
        Entry("Sticker \"Dot\"", C::Fable, 2, K::Sticker),  // 6: Rare, 2, Fable
        Entry("AKR \"Swirl\"", C::Fable, 12, K::Weapon),    // 7: Rare, 12, Fable (ties with 3)
    };
}

}  // namespace

TEST(InventoryOrderTest, EachSortAndSearchShowsTheSavedIndicesInItsOrderTiesKeepingTheSavedOrder) {
    const CatalogueData catalogue = Catalogue();
    struct Case {
        const char* what;
        InventorySort sort;
        const char* search;
        std::vector<int> shown;
    };
    // The search narrows the list and the sort orders what is left. For "akr" by price, entries 0,
    // 3, 5 and 7 remain at 12, 12, 12 and 11, which gives 0, 3, 7, 5. Newest first reverses the
    // saved order, so "plain" gives 5 before 0.
    const Case cases[] = {
        {"acquired is the saved order", InventorySort::Acquired, "", {0, 1, 2, 3, 4, 5, 6, 7}},
        {"newest first", InventorySort::Newest, "", {7, 6, 5, 4, 3, 2, 1, 0}},
        {"rarity, best first, ties in saved order, the case last", InventorySort::Rarity, "", {4, 2, 3, 6, 7, 0, 5, 1}},
        {"price, highest first, the three at 12 in saved order", InventorySort::Price, "", {4, 2, 0, 3, 7, 5, 6, 1}},
        {"collection in the catalogue's order, the case last", InventorySort::Collection, "", {0, 2, 3, 6, 7, 4, 5, 1}},
        {"search ignores case", InventorySort::Acquired, "akr \"sw", {3, 7}},
        {"search trims blanks", InventorySort::Acquired, "  gloves  ", {2}},
        {"search folds Russian capitals", InventorySort::Acquired, "ЁЛКА", {4}},
        {"search reads Ё as Е", InventorySort::Acquired, "елка", {4}},
        {"search finds cases", InventorySort::Acquired, "case", {1}},
        {"search with a sort", InventorySort::Price, "akr", {0, 3, 7, 5}},
        {"search and newest", InventorySort::Newest, "plain", {5, 0}},
        {"a search matching nothing", InventorySort::Rarity, "zzz", {}},
        {"only blanks is no search", InventorySort::Newest, "   ", {7, 6, 5, 4, 3, 2, 1, 0}},
    };
    const std::vector<ItemData> entries = Entries();
    for (const Case& c : cases) EXPECT_EQ(InventoryOrder(entries, catalogue, c.sort, c.search), c.shown) << c.what;
}

TEST(InventoryOrderTest, AnUnknownPriceSortsLastAndAnEmptyListShowsNothing) {
    const CatalogueData catalogue = Catalogue();
    std::vector<ItemData> entries = Entries();
    // NaN compares false with every number, so a plain price comparison would give the sort no
    // consistent order. Entry 4 led at 300; without a known price it must fall behind even the
    // case at 0, and entry 2 at 80 takes the lead.
    entries[4].price = std::nan("");
    const std::vector<int> shown = InventoryOrder(entries, catalogue, InventorySort::Price, "");
    ASSERT_EQ(shown.size(), entries.size());
    EXPECT_EQ(shown.front(), 2);
    EXPECT_EQ(shown.back(), 4);
    EXPECT_TRUE(InventoryOrder({}, catalogue, InventorySort::Rarity, "a").empty());
}

// Folding goes to capitals, and Ё becomes Е, so both spellings meet. Letters outside the two
// alphabets, such as Ä, keep their bytes. The term is trimmed and may match anywhere in the name,
// while an empty term matches any name.
TEST(SearchFoldTest, CapitalsOfBothAlphabetsFoldAndOtherBytesPassThrough) {
    EXPECT_EQ(FoldForSearch("Ak-47 \"Ёжик\" щит"), "AK-47 \"ЕЖИК\" ЩИТ");
    EXPECT_EQ(FoldForSearch("ÄÖ ★"), "ÄÖ ★");
    EXPECT_TRUE(NameMatches("Desert Eagle", SearchTerm(" eagle ")));
    EXPECT_FALSE(NameMatches("Desert Eagle", SearchTerm("eagles")));
    EXPECT_TRUE(NameMatches("anything", SearchTerm("")));
}

// Prices of every sign and size, ties, minus zero and unknown ones, against a comparison sort of
// the same ranks: the keys must order exactly as the doubles do, ties in saved order.
TEST(InventoryOrderTest, ThePriceOrderMatchesAComparisonSortForPricesOfEverySignAndSize) {
    const CatalogueData catalogue = Catalogue();
    const double prices[] = {0.0,  -0.0, 12,    12.000001, 11.999999,    -3,   -3.5, 1e-300, -1e-300,
                             1e12, 4096, 65536, 65537,     std::nan(""), 0.25, -1,   1e300,  2.5};
    std::vector<ItemData> entries;
    for (int copy = 0; copy < 3; ++copy)
        for (double price : prices) entries.push_back(Entry("AKR \"Plain\"", C::Fable, price, K::Weapon));
    std::vector<int> expected(entries.size());
    for (size_t i = 0; i < expected.size(); ++i) expected[i] = static_cast<int>(i);
    const auto rank = [&](int index) {
        const double price = entries[static_cast<size_t>(index)].price;
        return price == price ? price : -1;
    };
    std::stable_sort(expected.begin(), expected.end(), [&](int a, int b) { return rank(a) > rank(b); });
    EXPECT_EQ(InventoryOrder(entries, catalogue, InventorySort::Price, ""), expected);
    EXPECT_EQ(InventoryOrder(entries, catalogue, InventorySort::Price, "plain"), expected);
}
