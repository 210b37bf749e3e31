#include <gtest/gtest.h>

#include <cmath>

#include "catalogue/CatalogueData.h"

namespace {

using T = mainDBTypes;
using Item = CatalogueData::ObjectInfo::Collection;

// The second price is twice the first. The lookup tests read only the first one, so an item can be
// recognised by it.
Item MakeItem(std::string name, T::RarityGradation rarity, T::Collection_ collection, float price = 5.0f) {
    Item item;
    item.name = std::move(name);
    item.rarity = rarity;
    item.type = T::Type::M4;
    item.collection = collection;
    item.price = {price, price * 2.0f};
    return item;
}

// Two collections: Fable with four items of mixed rarity, Scorpion empty.
class CatalogueDataFixture : public ::testing::Test {
protected:
    // Runs anew before each test, so a test may change the data freely.
    void SetUp() override {
        data.mainDB_.resize(2);
        data.mainDB_[0].collectionName = "Fable";
        data.mainDB_[0].collection = {MakeItem("M4 \"A\"", T::RarityGradation::Rare, T::Collection_::Fable, 12.5f),
                                      MakeItem("M4 \"B\"", T::RarityGradation::Common, T::Collection_::Fable),
                                      MakeItem("M4 \"G\"", T::RarityGradation::Gold, T::Collection_::Fable),
                                      MakeItem("M4 \"C\"", T::RarityGradation::Rare, T::Collection_::Fable)};
        data.mainDB_[1].collectionName = "Scorpion";
        CatalogueData::CaseInfo caseInfo;
        caseInfo.name = "\"Fable\" Case";
        // Listed in another order than the collection, with one Gold item and one name that does
        // not exist, so that order and filtering can both be seen. The collection is left at its
        // default, Fable.
        caseInfo.includes = {"M4 \"C\"", "M4 \"G\"", "missing", "M4 \"B\"", "M4 \"A\""};
        data.caseDB_.push_back(caseInfo);
    }

    CatalogueData data;
};

TEST(CatalogueData, StandardChancesAreTheExactSinglePrecisionValues) {
    const auto chances = CatalogueData::StandardChances();
    // 56.78 has no exact single-precision form. Comparing the widened value shows that the table
    // holds the nearest float and was not reached by arithmetic that lands one step away.
    EXPECT_EQ(static_cast<double>(chances[1][0]), 56.779998779296875);
    EXPECT_EQ(chances[1][0], 56.78f);
    EXPECT_EQ(chances[1][5], 0.02f);
    EXPECT_EQ(chances[2][2], 82.3f);
    EXPECT_EQ(chances[3][3], 24.1f);
    const CatalogueData::ChanceTable caseTable{0.0f, 0.0f, 53.0f, 30.0f, 15.0f, 2.0f};
    EXPECT_EQ(chances[0], caseTable);
    const CatalogueData::ChanceTable charmTable{0.0f, 0.0f, 72.1f, 24.1f, 3.6f, 0.2f};
    EXPECT_EQ(chances[3], charmTable);
    // Every standard table comes to 10000 hundredths of a percent.
    for (const auto& table : chances) {
        long total = 0;
        // Floats such as 72.1 are inexact, so each chance is rounded to whole hundredths before
        // adding. The last table gives 7210 + 2410 + 360 + 20 = 10000.
        for (float chance : table) total += std::lround(chance * 100.0f);
        EXPECT_EQ(total, 10000);
    }
}

// The chance tables and fifty blank titles exist without loading anything, so a title can be
// looked up in a new catalogue.
TEST(CatalogueData, ConstructionBuildsTablesAndFiftyEmptyTitles) {
    const CatalogueData fresh;
    EXPECT_EQ(fresh.chances, CatalogueData::StandardChances());
    ASSERT_EQ(fresh.titles.size(), 50u);
    for (const auto& title : fresh.titles) {
        EXPECT_TRUE(title.name.empty());
        EXPECT_EQ(title.poitnsToUp, 0);
    }
    EXPECT_TRUE(fresh.n.empty());
    EXPECT_TRUE(fresh.mainDB_.empty());
}

// FillN writes into n the item names of the collection chosen in nn. The old content goes even
// when the collection is empty or lies outside the catalogue, so a stale list is never left
// behind.
TEST_F(CatalogueDataFixture, FillNListsTheChosenCollectionInOrderAndReplacesOldContent) {
    data.n = {"stale"};
    data.nn = T::Collection_::Fable;
    data.FillN();
    EXPECT_EQ(data.n, (std::vector<std::string>{"M4 \"A\"", "M4 \"B\"", "M4 \"G\"", "M4 \"C\""}));
    data.nn = T::Collection_::Scorpion;
    data.FillN();
    EXPECT_TRUE(data.n.empty());
    data.nn = T::Collection_::Luxury;  // beyond this small catalogue
    data.n = {"stale"};
    data.FillN();
    EXPECT_TRUE(data.n.empty());
}

TEST_F(CatalogueDataFixture, CollectionAndItemLookupsAreBoundsChecked) {
    EXPECT_EQ(data.CollectionAt(0), &data.mainDB_[0]);
    EXPECT_EQ(data.CollectionAt(T::Collection_::Scorpion), &data.mainDB_[1]);
    // 2 is the first position past the end, and -1 must not turn into a large unsigned index.
    for (int bad : {-1, 2, 34, 1 << 30}) EXPECT_EQ(data.CollectionAt(bad), nullptr) << bad;
    EXPECT_EQ(data.ItemAt(0, 3), &data.mainDB_[0].collection[3]);
    // The collection and the position are checked separately: {1, 0} names a real collection that
    // has no items.
    const std::pair<int, int> outside[] = {{0, 4}, {0, -1}, {1, 0}, {-1, 0}, {7, 0}};
    for (auto [collection, position] : outside) EXPECT_EQ(data.ItemAt(collection, position), nullptr);
}

TEST_F(CatalogueDataFixture, FindItemMatchesExactlyOrGivesTheEmptyRecord) {
    EXPECT_EQ(data.FindItem(0, "M4 \"C\"").price.first, 5.0f);
    EXPECT_EQ(data.FindItem(T::Collection_::Fable, "M4 \"A\"").price.first, 12.5f);
    const std::pair<int, std::string> misses[] = {{0, "m4 \"a\""},  {0, "M4 \"A\" "}, {1, "M4 \"A\""},
                                                  {-3, "M4 \"A\""}, {99, "M4 \"A\""}, {0, ""}};
    for (const auto& [collection, name] : misses) {
        const Item& found = data.FindItem(collection, name);
        EXPECT_TRUE(found.name.empty()) << name;
        EXPECT_EQ(found.type, T::Type::AKR);
        EXPECT_EQ(found.rarity, T::RarityGradation::Common);
        EXPECT_EQ(found.collection, T::Collection_::Fable);
        EXPECT_EQ(found.price.first, 0.0f);
        EXPECT_FALSE(found.icon.IsSet());
        EXPECT_FALSE(found.pattern.IsSet());
    }
}

// The quotation marks belong to the name, so the same words without them are not a case.
TEST_F(CatalogueDataFixture, FindCaseAndIsCaseName) {
    EXPECT_TRUE(data.IsCaseName("\"Fable\" Case"));
    EXPECT_FALSE(data.IsCaseName("Fable Case"));
    EXPECT_FALSE(data.IsCaseName("M4 \"A\""));
    EXPECT_EQ(data.FindCase("\"Fable\" Case").includes.size(), 5u);
    const auto& missing = data.FindCase("nope");
    EXPECT_TRUE(missing.name.empty());
    EXPECT_EQ(missing.caseType, T::CaseType::Case);
    EXPECT_EQ(missing.collection, T::Collection_::Fable);
    EXPECT_TRUE(missing.includes.empty());
    EXPECT_EQ(missing.price, 0);
}

// The result is indexed by rarity, with Common at 0 and Rare at 2. "C" comes before "A" because
// the case lists it first, although the collection holds them the other way round.
TEST_F(CatalogueDataFixture, DroppableItemsGroupByRarityKeepIncludesOrderAndDropGoldAndUnknown) {
    const auto byRarity = data.DroppableItems(data.caseDB_[0]);
    ASSERT_EQ(byRarity[0].size(), 1u);
    EXPECT_EQ(byRarity[0][0].name, "M4 \"B\"");
    ASSERT_EQ(byRarity[2].size(), 2u);
    EXPECT_EQ(byRarity[2][0].name, "M4 \"C\"");  // includes order, not collection order
    EXPECT_EQ(byRarity[2][1].name, "M4 \"A\"");
    size_t total = 0;
    for (const auto& list : byRarity) total += list.size();
    EXPECT_EQ(total, 3u);  // the Gold item and the unknown name fall out
}

TEST_F(CatalogueDataFixture, MostDroppableItemsCountsOnlyWhatCanDrop) {
    EXPECT_EQ(data.MostDroppableItems(), 3u);  // five names, of which the Gold one and the unknown fall out
    // A copy, since adding to the vector may move its elements and would leave a reference
    // dangling.
    CatalogueData::CaseInfo bigger = data.caseDB_[0];
    bigger.includes.push_back("M4 \"B\"");  // listed twice, so listed twice
    data.caseDB_.push_back(bigger);
    // The answer is the largest single case, 4, and not the sum of 3 and 4.
    EXPECT_EQ(data.MostDroppableItems(), 4u);
    EXPECT_EQ(CatalogueData{}.MostDroppableItems(), 0u);
}

// The item exists in Fable, but only the case's own collection is searched. With that one outside
// the catalogue the lists stay empty.
TEST_F(CatalogueDataFixture, DroppableItemsOfACaseWhoseCollectionTextIsNotFound) {
    CatalogueData::CaseInfo caseInfo;
    caseInfo.collection = T::Collection_::Luxury;
    caseInfo.includes = {"M4 \"A\""};
    for (const auto& list : data.DroppableItems(caseInfo)) EXPECT_TRUE(list.empty());
}

// A Box takes the second standard table, recognised by its first value, 56.78. A custom table may
// be shorter than six entries and is returned as it is, while the seventh entry of a longer one is
// cut off.
TEST_F(CatalogueDataFixture, ChancesForPicksCustomOrStandardAndNeverMoreThanSix) {
    CatalogueData::CaseInfo caseInfo;
    caseInfo.caseType = T::CaseType::Box;
    const auto standard = data.ChancesFor(caseInfo);
    ASSERT_EQ(standard.size(), 6u);
    EXPECT_EQ(standard[0], 56.78f);
    caseInfo.customChances = {50.0f, 50.0f};
    EXPECT_EQ(data.ChancesFor(caseInfo), standard);  // the flag decides, not the presence of a table
    caseInfo.useCustomChances = true;
    EXPECT_EQ(data.ChancesFor(caseInfo), (std::vector<float>{50.0f, 50.0f}));
    caseInfo.customChances = {10, 10, 10, 10, 10, 10, 40};
    EXPECT_EQ(data.ChancesFor(caseInfo).size(), 6u);
    caseInfo.useCustomChances = false;
    // A type outside the enumeration has no standard table, so the result is empty and nothing is
    // read past the end.
    caseInfo.caseType = static_cast<T::CaseType>(9);
    EXPECT_TRUE(data.ChancesFor(caseInfo).empty());
}

// Each table is filled with one or two entries and then asked beyond them. A missing colour
// becomes opaque white, so that it can still be drawn, and a missing name becomes empty text.
TEST_F(CatalogueDataFixture, IndexedTablesFallBackOutsideTheirRange) {
    data.avatars = {{"avatar/00"}, {"avatar/01"}};
    data.rarityColor = {{0.5f, 0.5f, 0.5f, 1.0f}};
    data.typeDisplayNames = {"AKR"};
    data.titles[3] = {"Scout IV", 900};
    EXPECT_EQ(data.AvatarAt(1).name, "avatar/01");
    EXPECT_FALSE(data.AvatarAt(2).IsSet());
    EXPECT_FALSE(data.AvatarAt(-1).IsSet());
    EXPECT_EQ(data.RarityColorOf(T::RarityGradation::Common).r, 0.5f);
    EXPECT_EQ(data.RarityColorOf(T::RarityGradation::Silver), (CatalogueData::Color{1.0f, 1.0f, 1.0f, 1.0f}));
    EXPECT_EQ(data.DisplayName(T::Type::AKR), "AKR");
    EXPECT_EQ(data.DisplayName(T::Type::Fang), "");
    EXPECT_EQ(data.TitleAt(3).poitnsToUp, 900);
    // Titles run from 0 to 49, so 50 is the first position without one.
    EXPECT_EQ(data.TitleAt(50).poitnsToUp, 0);
    EXPECT_FALSE(data.UserTitleAt(0).IsSet());
    EXPECT_FALSE(data.PatternMask(T::Type::AKR).IsSet());
    EXPECT_FALSE(data.CurrencyIcon(T::Currency::Coin).IsSet());
    // The avatar list holds only a sprite name here. A description of the artwork is stored
    // separately, and none was added.
    EXPECT_EQ(data.FindArt("avatar/00"), nullptr);
}

}  // namespace
