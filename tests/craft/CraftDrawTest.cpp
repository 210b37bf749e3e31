#include <gtest/gtest.h>

#include <map>

#include "craft/CraftDraw.h"
#include "platform/services/Random.h"

namespace {

using C = mainDBTypes::Collection_;
using R = mainDBTypes::RarityGradation;
using T = mainDBTypes::Type;

// Expands runs into single inputs, so {Fable, 7}, {Empire, 3} gives seven Fables followed by three
// Empires. The order of the runs matters, because shares keep the order of first occurrence and
// the draw walks them in that order.
std::vector<C> Inputs(std::initializer_list<std::pair<C, int>> runs) {
    std::vector<C> inputs;
    for (auto [collection, count] : runs) inputs.insert(inputs.end(), static_cast<size_t>(count), collection);
    return inputs;
}

// Fable: two Rare guns, a Rare knife, a Rare sticker and charm; Empire: one Rare gun; Sharp: none.
CatalogueData SmallCatalogue() {
    // The enumerators serve as indexes, so the five collections must exist before anything is
    // added.
    CatalogueData data;
    data.mainDB_.assign(5, {});
    auto add = [&data](C collection, const char* name, T type, R rarity) {
        mainDBTypes::ObjectInfo::Collection record;
        record.name = name;
        record.type = type;
        record.rarity = rarity;
        data.mainDB_[static_cast<size_t>(collection)].collection.push_back(record);
    };
    // The order of these calls sets the positions the tests expect: in Fable A is 0, B 1, C 2, D
    // 3, E 4 and F 5. A new item put in between would shift them.
    add(C::Fable, "AKR \"A\"", T::AKR, R::Uncommon);
    add(C::Fable, "AKR \"B\"", T::AKR, R::Rare);
    add(C::Fable, "M4 \"C\"", T::M4, R::Rare);
    add(C::Fable, "Sticker \"D\"", T::Sticker, R::Rare);
    add(C::Fable, "Charm \"E\"", T::Charm, R::Rare);
    add(C::Fable, "Kunai \"F\"", T::Kunai, R::Rare);
    add(C::Empire, "USP \"G\"", T::USP, R::Rare);
    add(C::Sharp, "USP \"H\"", T::USP, R::Uncommon);
    return data;
}

// The functions under test take the rarity of the result, not that of the inputs, so Rare here
// selects Rare items.
constexpr int Rare = static_cast<int>(R::Rare);

}  // namespace

TEST(CraftDrawTest, CollectionsAreCountedInTheOrderTheyFirstOccur) {
    const std::vector<C> inputs{C::Empire, C::Fable, C::Empire, C::Sharp, C::Fable, C::Empire};
    EXPECT_EQ(CountByCollection(inputs), (std::vector<CollectionShare>{{C::Empire, 3}, {C::Fable, 2}, {C::Sharp, 1}}));
    EXPECT_TRUE(CountByCollection({}).empty());
}

TEST(CraftDrawTest, TheDrawChoosesTheFirstCollectionWhoseRunningSumReachesIt) {
    const auto sevenThree = CountByCollection(Inputs({{C::Fable, 7}, {C::Empire, 3}}));
    const auto threeSeven = CountByCollection(Inputs({{C::Empire, 3}, {C::Fable, 7}}));
    const auto ten = CountByCollection(Inputs({{C::Sharp, 10}}));
    const auto three = CountByCollection(Inputs({{C::Fable, 5}, {C::Empire, 3}, {C::Sharp, 2}}));
    struct Case {
        const std::vector<CollectionShare>* shares;
        int r;
        size_t chosen;
    };
    const Case cases[] = {
        {&sevenThree, 0, 0},  {&sevenThree, 70, 0}, {&sevenThree, 71, 1}, {&sevenThree, 100, 1},
        {&threeSeven, 30, 0}, {&threeSeven, 31, 1}, {&ten, 0, 0},         {&ten, 100, 0},
        {&three, 50, 0},      {&three, 51, 1},      {&three, 80, 1},      {&three, 81, 2},
    };
    for (const Case& c : cases) EXPECT_EQ(ChooseCollection(*c.shares, c.r), c.chosen) << "r = " << c.r;
}

TEST(CraftDrawTest, CandidatesAreItemsOfTheNextRarityButNoStickersOrCharms) {
    const CatalogueData data = SmallCatalogue();
    EXPECT_EQ(CraftCandidates(data.mainDB_[0], Rare), (std::vector<int>{1, 2, 5})) << "the knife qualifies";
    EXPECT_TRUE(CraftCandidates(data.mainDB_[3], Rare).empty());
    // A rarity above the last one gives an empty list, so inputs that are already at the top have
    // no result.
    EXPECT_TRUE(CraftCandidates(data.mainDB_[0], static_cast<int>(R::Silver) + 1).empty()) << "past the last rarity";
}

TEST(CraftDrawTest, OutcomesListEveryResultWithTheDrawsShareAndSumToOne) {
    const CatalogueData data = SmallCatalogue();
    // Fable wins 71 of the 101 draws, Empire 20, Sharp (no Rare item) 10.
    const auto shares = CountByCollection(Inputs({{C::Fable, 7}, {C::Empire, 2}, {C::Sharp, 1}}));
    const std::vector<CraftOutcome> outcomes = CraftOutcomes(data, shares, Rare);
    ASSERT_EQ(outcomes.size(), 5u);
    // Fable's 71/101 is split evenly over its three candidates, giving 71/303 each. Empire holds
    // 71 to 90, which is 20 values for its one item, and Sharp holds 91 to 100, which is 10 values
    // for nothing.
    const double expected[] = {71.0 / 303, 71.0 / 303, 71.0 / 303, 20.0 / 101, 10.0 / 101};
    // Positions index the collection's own item list, so 0 is Empire's first item, and -1 marks
    // the draw that yields no item.
    const int positions[] = {1, 2, 5, 0, -1};
    double sum = 0;
    for (size_t i = 0; i < outcomes.size(); ++i) {
        EXPECT_NEAR(outcomes[i].chance, expected[i], 1e-12) << i;
        EXPECT_EQ(outcomes[i].position, positions[i]) << i;
        sum += outcomes[i].chance;
    }
    EXPECT_NEAR(sum, 1, 1e-12);
    EXPECT_EQ(outcomes[4].collection, C::Sharp) << "the draw that gives nothing is listed too";
}

TEST(CraftDrawTest, ManyDrawsFollowTheListedChances) {
    const CatalogueData data = SmallCatalogue();
    // Empire comes first this time and gets the additional value: 31/101 for Empire, 60/101 for
    // Fable, or 20/101 for each of its candidates, and 10/101 for Sharp.
    const auto shares = CountByCollection(Inputs({{C::Empire, 3}, {C::Fable, 6}, {C::Sharp, 1}}));
    const std::vector<CraftOutcome> outcomes = CraftOutcomes(data, shares, Rare);
    // The fixed seed makes the sequence repeatable, so this test does not fail by chance on some
    // runs.
    platform::Random random(2024);
    constexpr int Draws = 60000;
    std::map<std::pair<C, int>, int> seen;
    for (int i = 0; i < Draws; ++i) {
        const CraftPick pick = DrawCraftResult(data, shares, Rare, random);
        ++seen[{pick.collection, pick.position}];
    }
    size_t listed = 0;
    for (const CraftOutcome& outcome : outcomes) {
        // Looking up a result that was never drawn adds it to the map with a count of 0. Its share
        // is then 0, which the comparison below rejects.
        const double share = static_cast<double>(seen[{outcome.collection, outcome.position}]) / Draws;
        // Five standard deviations of a share over this many draws.
        const double spread = 5 * std::sqrt(outcome.chance * (1 - outcome.chance) / Draws);
        EXPECT_NEAR(share, outcome.chance, spread) << EnumName(outcome.collection) << " " << outcome.position;
        ++listed;
    }
    // After the lookups above the map holds each listed result, so it can be larger only if
    // something unlisted was drawn, and smaller only if a result was listed twice.
    EXPECT_EQ(seen.size(), listed) << "every drawn result was listed";
}
