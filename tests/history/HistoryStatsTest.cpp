// The statistics page's figures over small, hand-checked record sets.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "history/HistoryStats.h"

namespace {

using namespace history;

// The chance in percent of each rarity, with the rarity as the index. The row adds up to 100, and
// index 5 is the Arcane.
const std::vector<double> FlatOdds{50, 20, 15, 10, 4, 1};

// An opening paid and won in Gold only. The item is named after its rarity, so a best drop called
// "item 5" shows which opening it came from. No time is set: the order in the vector is the order
// of the openings.
HistoryRecord Opening(const std::string& caseName, int rarity, double price, double cost = 100,
                      std::vector<double> odds = FlatOdds) {
    HistoryRecord record;
    record.kind = KindCase;
    record.source = caseName;
    record.items = {{"0/" + std::to_string(rarity), "item " + std::to_string(rarity), rarity, price}};
    record.won = {price, 0};
    record.spent = {cost, 0};
    record.odds = std::move(odds);
    return record;
}

// A record that is no opening: it has money but no items or odds, and its kind doubles as its
// source.
HistoryRecord Other(const char* kind, double wonGold, double spentGold, double wonCoin = 0) {
    HistoryRecord record;
    record.kind = kind;
    record.source = kind;
    record.won = {wonGold, wonCoin};
    record.spent = {spentGold, 0};
    return record;
}

// A set of records and the figures expected from it. The case list is ordered by openings, most
// first, and by name where the counts are equal.
struct StatsCase {
    const char* what;
    std::vector<HistoryRecord> records;
    int openings;
    std::vector<std::pair<std::string, int>> perCase;  // in the page's order
    std::string bestDrop;                              // "" for none
    bool arcaneSeen;
    // Openings after the last Arcane or, when none was seen, all openings so far.
    int sinceLastArcane;
    double wonGold, spentGold, wonCoin;
};

void PrintTo(const StatsCase& c, std::ostream* out) { *out << c.what; }

class HistoryStatsTable : public ::testing::TestWithParam<StatsCase> {};

TEST_P(HistoryStatsTable, Figures) {
    const StatsCase& c = GetParam();
    const HistoryStats stats = ComputeStats(c.records);
    EXPECT_EQ(stats.openings, c.openings) << c.what;
    // Reduced to pairs of name and count in the order given, so the comparison below checks the
    // sorting as well as the numbers.
    std::vector<std::pair<std::string, int>> perCase;
    for (const CaseTally& tally : stats.cases) perCase.emplace_back(tally.name, tally.openings);
    EXPECT_EQ(perCase, c.perCase) << c.what;
    // An empty name stands for no best drop, which keeps the optional from being read when it is
    // empty.
    EXPECT_EQ(stats.bestDrop ? stats.bestDrop->name : "", c.bestDrop) << c.what;
    EXPECT_EQ(stats.arcaneSeen, c.arcaneSeen) << c.what;
    EXPECT_EQ(stats.sinceLastArcane, c.sinceLastArcane) << c.what;
    EXPECT_DOUBLE_EQ(stats.won[Gold], c.wonGold) << c.what;
    EXPECT_DOUBLE_EQ(stats.spent[Gold], c.spentGold) << c.what;
    EXPECT_DOUBLE_EQ(stats.won[Coin], c.wonCoin) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Sets, HistoryStatsTable,
    ::testing::Values(StatsCase{"no records", {}, 0, {}, "", false, 0, 0, 0, 0},
                      StatsCase{"one opening", {Opening("A", 1, 40)}, 1, {{"A", 1}}, "item 1", false, 1, 40, 100, 0},
                      StatsCase{"an Arcane, then two more",
                                {Opening("A", 0, 5), Opening("A", 5, 900), Opening("B", 2, 30), Opening("A", 1, 10)},
                                4,
                                {{"A", 3}, {"B", 1}},
                                "item 5",
                                true,
                                2,
                                945,
                                400,
                                0},
                      StatsCase{"the last opening is an Arcane",
                                {Opening("A", 0, 5), Opening("A", 5, 900)},
                                2,
                                {{"A", 2}},
                                "item 5",
                                true,
                                0,
                                905,
                                200,
                                0},
                      StatsCase{"equal counts sort by name",
                                {Opening("B", 0, 1), Opening("A", 0, 1)},
                                2,
                                {{"A", 1}, {"B", 1}},
                                "item 0",
                                false,
                                2,
                                2,
                                200,
                                0},
                      StatsCase{"the first of two equal best drops stays",
                                {Opening("First", 3, 70), Opening("Second", 4, 70)},
                                2,
                                {{"First", 1}, {"Second", 1}},
                                "item 3",
                                false,
                                2,
                                140,
                                200,
                                0},
                      StatsCase{"other kinds count money but no openings; a case purchase is paid by its opening",
                                {Other(KindCasino, 150, 100), Other(KindReward, 2500, 0, 2500),
                                 Other(KindMarketSell, 80, 0), Other(KindShop, 0, 100), Opening("A", 2, 20)},
                                1,
                                {{"A", 1}},
                                "item 2",
                                false,
                                1,
                                2750,
                                200,
                                2500}));

TEST(HistoryStatsTest, LuckSetsTheObservedShareBesideTheMeanDisclosedChance) {
    // Four openings of a case with flat odds and one of a case that can only give Common or Rare:
    // the expected column is the mean of the five odds rows, the observed one counts the drops.
    std::vector<HistoryRecord> records{Opening("A", 0, 1), Opening("A", 0, 1), Opening("A", 2, 1), Opening("A", 5, 1),
                                       Opening("B", 0, 1, 100, {60, 0, 40, 0, 0, 0})};
    // An opening written without odds counts as an opening but stays out of the luck figures.
    records.push_back(Opening("C", 5, 1, 100, {}));
    const HistoryStats stats = ComputeStats(records);
    EXPECT_EQ(stats.openings, 6);
    ASSERT_EQ(stats.openingsWithOdds, 5);
    const double expected[6] = {(4 * 50 + 60) / 5.0, 80 / 5.0, (60 + 40) / 5.0, 40 / 5.0, 16 / 5.0, 4 / 5.0};
    const double observed[6] = {60, 0, 20, 0, 0, 20};
    for (int r = 0; r < DropRarityCount; ++r) {
        EXPECT_DOUBLE_EQ(stats.luck[size_t(r)].expectedPercent, expected[r]) << "rarity " << r;
        EXPECT_DOUBLE_EQ(stats.luck[size_t(r)].observedPercent, observed[r]) << "rarity " << r;
    }
    EXPECT_EQ(stats.luck[5].drops, 1);
}

TEST(HistoryStatsTest, PerCaseMoneyIsThatCasesOwn) {
    const HistoryStats stats =
        ComputeStats({Opening("A", 1, 40, 100), Opening("B", 2, 300, 250), Opening("A", 0, 5, 100)});
    ASSERT_EQ(stats.cases.size(), 2u);
    EXPECT_EQ(stats.cases[0].name, "A");
    EXPECT_DOUBLE_EQ(stats.cases[0].won[Gold], 45);
    EXPECT_DOUBLE_EQ(stats.cases[0].spent[Gold], 200);
    EXPECT_DOUBLE_EQ(stats.cases[1].won[Gold], 300);
    EXPECT_DOUBLE_EQ(stats.cases[1].spent[Gold], 250);
    EXPECT_EQ(stats.bestDropCase, "B");
}

}  // namespace
