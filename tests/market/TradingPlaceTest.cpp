#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "catalogue/CatalogueData.h"
#include "market/TradingPlace.h"
#include "support/GameTestScene.h"

namespace {

using T = mainDBTypes;

// Builds a catalogue record with the fields these tests need. The second price is twice the first,
// so a listing that took the wrong one of the pair would fail the price checks.
T::ObjectInfo::Collection Record(std::string name, T::Type type, T::RarityGradation rarity, float price) {
    T::ObjectInfo::Collection record;
    record.name = std::move(name);
    record.type = type;
    record.rarity = rarity;
    record.price = {price, price * 2};
    return record;
}

struct Listed {
    std::string name;
    bool stattrack;
    double price;
};

// Reduces the entries to the three compared fields and keeps their order, which the index checks
// rely on.
std::vector<Listed> Summary(const std::vector<StoreItem>& entries) {
    std::vector<Listed> out;
    for (const StoreItem& entry : entries)
        out.push_back({entry.itemInfo.info.name, entry.itemInfo.info.stattrack, entry.itemInfo.additionalInfo.price});
    return out;
}

class TradingPlaceTest : public ::testing::Test {
protected:
    // The catalogue is filled again for each test, so a test may clear or replace collections
    // without affecting the next.
    void SetUp() override { testsupport::FillSmallCatalogue(catalogue); }
    CatalogueData catalogue;
};

}  // namespace

TEST_F(TradingPlaceTest, RareGunsGetAStatTrackTwinAtSevenPointThreeTimesThePrice) {
    const std::vector<StoreItem> entries = ListTradingPlace(catalogue);
    const std::vector<Listed> summary = Summary(entries);
    // Fable: a Common AKR, a Rare AKR (twice), Gloves, a sticker and a charm (each once, Rare or not).
    ASSERT_EQ(summary.size(), 6u);
    EXPECT_EQ(summary[0].name, "AKR \"Plain\"");
    EXPECT_FALSE(summary[0].stattrack);
    EXPECT_EQ(summary[1].name, "AKR \"Swirl\"");
    EXPECT_FALSE(summary[1].stattrack);
    EXPECT_EQ(summary[1].price, 10);
    EXPECT_EQ(summary[2].name, "AKR \"Swirl\"");
    EXPECT_TRUE(summary[2].stattrack);
    // The exact comparison holds because 10 x 7.3f rounds to 73 in single precision.
    EXPECT_EQ(summary[2].price, 73);
    for (size_t i = 3; i < summary.size(); ++i) EXPECT_FALSE(summary[i].stattrack) << summary[i].name;
}

TEST_F(TradingPlaceTest, EachEntryCarriesItsCollectionIndexTypeRarityAndAPatternMarker) {
    const std::vector<StoreItem> entries = ListTradingPlace(catalogue);
    const ItemInfo& plain = entries[0].itemInfo;
    // Index 2 is the StatTrack twin of the Swirl, so the checks below also show that a twin
    // carries the collection, rarity, type and pattern marker.
    const ItemInfo& swirl = entries[2].itemInfo;
    EXPECT_EQ(plain.info.pattern, 0);
    EXPECT_EQ(swirl.info.pattern, 1) << "a marker that the item has pattern art";
    EXPECT_EQ(swirl.info.collection, T::Collection_::Fable);
    EXPECT_EQ(swirl.additionalInfo.rarity, T::RarityGradation::Rare);
    EXPECT_EQ(swirl.additionalInfo.type, T::Type::AKR);
    EXPECT_TRUE(swirl.info.stickers.empty());
    EXPECT_TRUE(swirl.info.charm.empty());
    EXPECT_EQ(entries[2].info.name, "AKR \"Swirl\"");
}

TEST_F(TradingPlaceTest, StatTrackPriceIsTheSinglePrecisionProduct) {
    // Replacing the first collection leaves a single Epic gun on the market, hence one plain entry
    // and one twin.
    catalogue.mainDB_[0].collection = {Record("M4 \"Fine\"", T::Type::M4, T::RarityGradation::Epic, 1.15f)};
    const std::vector<StoreItem> entries = ListTradingPlace(catalogue);
    ASSERT_EQ(entries.size(), 2u);
    // The product is rounded to a float before it is widened. Multiplying the same two values as
    // doubles gives a number with more digits, and this exact comparison would fail.
    EXPECT_EQ(entries[1].itemInfo.additionalInfo.price, static_cast<double>(1.15f * 7.3f));
    EXPECT_EQ(entries[0].itemInfo.additionalInfo.price, static_cast<double>(1.15f));
}

TEST_F(TradingPlaceTest, CollectionsOffTheMarketOrWithoutStatTrackAndNonGunsGetNoTwin) {
    catalogue.mainDB_[0].collection.clear();
    auto& hidden = catalogue.mainDB_[2];
    hidden.DontPresentOnMarket = true;
    hidden.collection = {Record("AKR \"Hidden\"", T::Type::AKR, T::RarityGradation::Arcane, 5)};
    auto& plainOnly = catalogue.mainDB_[3];
    plainOnly.CantBeStattrack = true;
    plainOnly.collection = {Record("AKR \"NoTrack\"", T::Type::AKR, T::RarityGradation::Legendary, 5)};
    auto& mixed = catalogue.mainDB_[5];
    mixed.collection = {Record("AKR \"Low\"", T::Type::AKR, T::RarityGradation::Uncommon, 5),
                        Record("Karambit \"Edge\"", T::Type::Karambit, T::RarityGradation::Arcane, 5),
                        Record("Gloves \"Warm\"", T::Type::Gloves, T::RarityGradation::Legendary, 5),
                        Record("Sticker \"Star\"", T::Type::Sticker, T::RarityGradation::Arcane, 5),
                        Record("Charm \"Bone\"", T::Type::Charm, T::RarityGradation::Epic, 5),
                        Record("AWM \"Rare\"", T::Type::AWM, T::RarityGradation::Rare, 5)};
    const std::vector<Listed> summary = Summary(ListTradingPlace(catalogue));
    std::vector<std::string> names;
    for (const Listed& entry : summary) names.push_back(entry.name + (entry.stattrack ? " ST" : ""));
    EXPECT_EQ(names,
              (std::vector<std::string>{"AKR \"NoTrack\"", "AKR \"Low\"", "Karambit \"Edge\"", "Gloves \"Warm\"",
                                        "Sticker \"Star\"", "Charm \"Bone\"", "AWM \"Rare\"", "AWM \"Rare\" ST"}));
}

TEST(TradingPlaceShuffleTest, TwoEntriesAlwaysSwapAndThreeAlwaysRotate) {
    for (uint64_t seed : {1u, 2u, 3u, 99u, 12345u}) {
        platform::Random random(seed);
        std::vector<std::string> two = {"first", "second"};
        ShuffleTradingPlace(two, random);
        EXPECT_EQ(two, (std::vector<std::string>{"second", "first"})) << seed;
        std::vector<std::string> three = {"first", "second", "third"};
        // With three entries the first draw has 0 as its sole outcome: swapping the ends gives
        // third, second, first, and the last step swaps the first two. No seed can change that.
        ShuffleTradingPlace(three, random);
        EXPECT_EQ(three, (std::vector<std::string>{"second", "third", "first"})) << seed;
    }
}

TEST(TradingPlaceShuffleTest, TheLastEntryIsSwappedWithOneDrawnBelowItsNeighbour) {
    platform::Random random(1);
    // Four entries: m = 4 draws from [0, 2), m = 3 from [0, 1), m = 2 draws nothing.
    random.Script({1, 0});
    std::vector<char> four = {'a', 'b', 'c', 'd'};
    ShuffleTradingPlace(four, random);
    EXPECT_EQ(four, (std::vector<char>{'d', 'c', 'a', 'b'}));  // abcd, adcb, cdab, dcab
    EXPECT_EQ(random.ScriptedLeft(), 0u);
    // Index 3 is swapped first and its neighbour is index 2, while the draw covers 0 and 1. The
    // random source throws when a scripted value lies outside the range asked for.
    random.Script({2});  // the neighbour's index is outside the draw
    EXPECT_THROW(ShuffleTradingPlace(four, random), std::logic_error);
}

TEST(TradingPlaceShuffleTest, ListsOfFewerThanTwoStayAsTheyAre) {
    platform::Random random(1);
    // The scripted value is still there at the end, which shows that neither list caused a draw.
    random.Script({0});
    std::vector<int> none;
    ShuffleTradingPlace(none, random);
    std::vector<int> one = {7};
    ShuffleTradingPlace(one, random);
    EXPECT_EQ(one, std::vector<int>{7});
    EXPECT_EQ(random.ScriptedLeft(), 1u);
}
