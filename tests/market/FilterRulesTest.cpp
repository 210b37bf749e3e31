#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "catalogue/CatalogueData.h"
#include "catalogue/CatalogueLoader.h"
#include "market/FilterChips.h"
#include "market/FilterRules.h"
#include "support/GameTestScene.h"

namespace {

using T = mainDBTypes;

// By default an entry has neither StatTrack nor a pattern, which is what the plain category asks
// for; a pattern of 0 counts as none.
ItemInfo Entry(T::Type type, T::RarityGradation rarity, T::Collection_ collection, bool stattrack = false,
               int pattern = 0) {
    ItemInfo entry;
    entry.additionalInfo.type = type;
    entry.additionalInfo.rarity = rarity;
    entry.info.collection = collection;
    entry.info.stattrack = stattrack;
    entry.info.pattern = pattern;
    return entry;
}

// Goes through SelectChip instead of filling the lists, so the filing rules apply here too.
FilterSelection Selecting(std::initializer_list<std::string> chips) {
    FilterSelection selection;
    for (const std::string& chip : chips) SelectChip(selection, chip);
    return selection;
}

const ItemInfo RareFableAkr = Entry(T::Type::AKR, T::RarityGradation::Rare, T::Collection_::Fable);
// AKR12 begins with AKR, so a filter that compared only the beginning would confuse the two types.
const ItemInfo EpicFableAkr12 = Entry(T::Type::AKR12, T::RarityGradation::Epic, T::Collection_::Fable);
const ItemInfo RareEmpireAwm = Entry(T::Type::AWM, T::RarityGradation::Rare, T::Collection_::Empire);
const ItemInfo CommonFableAkr = Entry(T::Type::AKR, T::RarityGradation::Common, T::Collection_::Fable);
// "Uncommon" holds "common" in lower case only, and "Revival" looks close to "Rival" without
// holding it; both guard against loose matching.
const ItemInfo UncommonRivalAwm = Entry(T::Type::AWM, T::RarityGradation::Uncommon, T::Collection_::Rival);
// This entry and the next two differ from RareFableAkr only in StatTrack and pattern, so the
// category alone separates them.
const ItemInfo StatTrackOnly = Entry(T::Type::AKR, T::RarityGradation::Rare, T::Collection_::Fable, true, 0);
const ItemInfo PatternOnly = Entry(T::Type::AKR, T::RarityGradation::Rare, T::Collection_::Fable, false, 1);
const ItemInfo Both = Entry(T::Type::AKR, T::RarityGradation::Rare, T::Collection_::Fable, true, 1);

// Chips to select together, with entries that must pass and entries that must not; entries in
// neither list are not checked.
struct FilterCase {
    const char* what;
    std::vector<std::string> chips;
    std::vector<const ItemInfo*> pass;
    std::vector<const ItemInfo*> fail;
};

}  // namespace

TEST(FilterRulesTest, EitherValueWithinAKindAndEveryKindWithASelection) {
    const FilterCase cases[] = {
        {"nothing selected", {}, {&RareFableAkr, &CommonFableAkr, &Both}, {}},
        {"two rarities",
         {"Rarity_Rare", "Rarity_Epic"},
         {&RareFableAkr, &EpicFableAkr12, &RareEmpireAwm},
         {&CommonFableAkr, &UncommonRivalAwm}},
        {"a rarity and a collection",
         {"Rarity_Rare", "Collection_Fable"},
         {&RareFableAkr},
         {&RareEmpireAwm, &CommonFableAkr, &EpicFableAkr12}},
        {"the type name must equal the rest of the chip",
         {"Item_AKR"},
         {&RareFableAkr, &CommonFableAkr},
         {&EpicFableAkr12, &RareEmpireAwm}},
        {"a longer type", {"Item_AKR12"}, {&EpicFableAkr12}, {&RareFableAkr}},
        {"two types", {"Item_AKR12", "Item_AWM"}, {&EpicFableAkr12, &RareEmpireAwm}, {&RareFableAkr}},
        {"rarity names are matched as written", {"Rarity_Uncommon"}, {&UncommonRivalAwm}, {&CommonFableAkr}},
        {"Revival does not hold Rival", {"Collection_Revival"}, {}, {&UncommonRivalAwm}},
        {"StatTrack or pattern",
         {"Category_StatTrack", "Category_Pattern"},
         {&StatTrackOnly, &PatternOnly, &Both},
         {&RareFableAkr}},
        {"plain: neither StatTrack nor pattern",
         {"Category_Plain"},
         {&RareFableAkr},
         {&StatTrackOnly, &PatternOnly, &Both}},
        {"type, rarity, collection and category together",
         {"Item_AKR", "Rarity_Rare", "Collection_Fable", "Category_StatTrack"},
         {&StatTrackOnly, &Both},
         {&PatternOnly, &RareFableAkr, &RareEmpireAwm}},
    };
    for (const FilterCase& c : cases) {
        FilterSelection selection;
        for (const std::string& chip : c.chips) SelectChip(selection, chip);
        for (const ItemInfo* entry : c.pass) EXPECT_TRUE(PassesFilter(selection, *entry)) << c.what;
        for (const ItemInfo* entry : c.fail) EXPECT_FALSE(PassesFilter(selection, *entry)) << c.what;
    }
}

TEST(FilterRulesTest, AChipIsFiledUnderEveryKindItsNameHoldsAndOnlyOnce) {
    FilterSelection selection;
    EXPECT_TRUE(SelectChip(selection, "Item_AWM"));
    // The second call reports that nothing was added, and the list checked below still holds the
    // name once.
    EXPECT_FALSE(SelectChip(selection, "Item_AWM"));
    EXPECT_TRUE(SelectChip(selection, "Rarity_Rare"));
    EXPECT_TRUE(SelectChip(selection, "Collection_Fable"));
    EXPECT_TRUE(SelectChip(selection, "Category_Pattern"));
    EXPECT_EQ(selection.item, std::vector<std::string>{"Item_AWM"});
    EXPECT_EQ(selection.rarity, std::vector<std::string>{"Rarity_Rare"});
    EXPECT_EQ(selection.collection, std::vector<std::string>{"Collection_Fable"});
    EXPECT_EQ(selection.category, std::vector<std::string>{"Category_Pattern"});
    EXPECT_FALSE(selection.IsEmpty());
}

TEST(FilterRulesTest, DeselectingALongerTypeAlsoDropsTheShorterOneItHolds) {
    FilterSelection selection = Selecting({"Item_AKR", "Item_AKR12", "Rarity_Rare"});
    // Removal drops each selected name that is contained in the deselected one. "Item_AKR12"
    // contains "Item_AKR", so both go, while "Rarity_Rare" stays.
    DeselectChip(selection, "Item_AKR12");
    EXPECT_TRUE(selection.item.empty());
    EXPECT_EQ(selection.rarity, std::vector<std::string>{"Rarity_Rare"});

    selection = Selecting({"Item_AKR", "Item_AKR12"});
    // The other way round, "Item_AKR" does not contain "Item_AKR12", so only the shorter chip is
    // removed.
    DeselectChip(selection, "Item_AKR");
    EXPECT_EQ(selection.item, std::vector<std::string>{"Item_AKR12"}) << "the shorter name holds no longer one";
}

TEST(FilterRulesTest, AnEntryWithAnUnnamedValueMatchesNoChipOfThatKind) {
    const ItemInfo broken =
        Entry(static_cast<T::Type>(99), static_cast<T::RarityGradation>(42), static_cast<T::Collection_>(77));
    EXPECT_FALSE(PassesFilter(Selecting({"Rarity_Rare"}), broken));
    EXPECT_FALSE(PassesFilter(Selecting({"Collection_Fable"}), broken));
    EXPECT_FALSE(PassesFilter(Selecting({"Item_"}), broken));
    EXPECT_TRUE(PassesFilter(FilterSelection{}, broken));
}

namespace {

void ExpectEveryChipSelectsOneKindOnly(const FilterChipNames& chips) {
    for (const auto* kind : {&chips.item, &chips.rarity, &chips.collection, &chips.category})
        for (const std::string& name : *kind) {
            FilterSelection selection;
            SelectChip(selection, name);
            EXPECT_EQ(selection.item.size() + selection.rarity.size() + selection.collection.size() +
                          selection.category.size(),
                      1u)
                << name;
        }
}

}  // namespace

TEST(FilterChipsTest, ChipsForWhatTheTradingPlaceHoldsNamedAsTheFilterReadsThem) {
    CatalogueData catalogue;
    testsupport::FillSmallCatalogue(catalogue);
    catalogue.mainDB_[4].collection = {catalogue.mainDB_[0].collection[0]};
    catalogue.mainDB_[4].collection[0].type = T::Type::AWM;
    catalogue.mainDB_[6].collection = {catalogue.mainDB_[0].collection[0]};
    catalogue.mainDB_[6].collection[0].type = T::Type::Fang;
    catalogue.mainDB_[6].DontPresentOnMarket = true;
    const FilterChipNames chips = ChipNamesFor(catalogue);
    EXPECT_EQ(chips.item,
              (std::vector<std::string>{"Item_AKR", "Item_AWM", "Item_Gloves", "Item_Sticker", "Item_Charm"}));
    EXPECT_EQ(chips.rarity, (std::vector<std::string>{"Rarity_Common", "Rarity_Rare", "Rarity_Epic"}));
    EXPECT_EQ(chips.collection, (std::vector<std::string>{"Collection_Fable", "Collection_Rainbow"}));
    EXPECT_EQ(chips.category, (std::vector<std::string>{"Category_StatTrack", "Category_Pattern", "Category_Plain"}));
    ExpectEveryChipSelectsOneKindOnly(chips);
}

TEST(FilterChipsTest, EveryChipOfTheGamesCatalogueSelectsOneKindOnly) {
    CatalogueData catalogue;
    std::vector<std::string> errors;
    ASSERT_TRUE(CatalogueLoader::LoadFile(std::string(BRASKLIN_CONTENT_DIR) + "/catalogue.json", catalogue, errors));
    const FilterChipNames chips = ChipNamesFor(catalogue);
    EXPECT_EQ(chips.item.size(), 42u);
    EXPECT_EQ(chips.rarity.size(), 8u);
    EXPECT_EQ(chips.collection.size(), 32u);
    ExpectEveryChipSelectsOneKindOnly(chips);
}
