// The achievements' tally over small hand-made histories: what each kind of record counts, the
// casino streak, the collections, the saved form, and what a new record newly reaches.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "catalogue/CatalogueData.h"
#include "history/AchievementTally.h"
#include "history/Achievements.h"

namespace {

using namespace history;
using Type = mainDBTypes::Type;

// Collection 0: a rifle, a knife and a pistol; collection 1: one rifle.
CatalogueData SmallCatalogue() {
    CatalogueData catalogue;
    catalogue.mainDB_.resize(2);
    catalogue.mainDB_[0].collection.resize(3);
    catalogue.mainDB_[0].collection[0].type = Type::AKR;
    catalogue.mainDB_[0].collection[1].type = Type::Karambit;
    catalogue.mainDB_[0].collection[2].type = Type::Deagle;
    catalogue.mainDB_[1].collection.resize(1);
    return catalogue;
}

HistoryItem Item(const std::string& id, int rarity = 0, double price = 10, bool stattrack = false) {
    return {id, "item " + id, rarity, price, stattrack};
}

HistoryRecord Record(const char* kind, std::string source, std::vector<HistoryItem> items = {}, double won = 0,
                     double spent = 0) {
    HistoryRecord record;
    record.kind = kind;
    record.source = std::move(source);
    record.items = std::move(items);
    record.won = {won, 0};
    record.spent = {spent, 0};
    return record;
}

AchievementTally TallyOf(const std::vector<HistoryRecord>& records) {
    const CatalogueData catalogue = SmallCatalogue();
    AchievementTally tally;
    for (const HistoryRecord& record : records) Observe(tally, record, catalogue);
    return tally;
}

const AchievementProgress& Find(const std::vector<AchievementProgress>& list, const std::string& id) {
    for (const AchievementProgress& entry : list)
        if (entry.id == id) return entry;
    ADD_FAILURE() << "no achievement " << id;
    static const AchievementProgress none;
    return none;
}

TEST(AchievementTallyTest, EachKindOfRecordCountsWhatItIs) {
    const AchievementTally tally = TallyOf({
        Record(KindCase, "A", {Item("0/0", Arcane, 1500, true)}),
        Record(KindCase, "A", {Item("0/1", 4, 20)}),
        Record(KindCase, "B", {Item("0/2", 0, 5)}),
        // The craft's result is gained; its inputs after it were given up.
        Record(KindCraft, "craft", {Item("1/0"), Item("0/1"), Item("0/1")}),
        Record(KindShop, "shop", {Item("A"), Item("A"), Item("A")}),
        Record(KindMarketBuy, "market", {Item("0/1")}),
        Record(KindMarketSell, "market", {Item("0/0")}),
        Record(KindReward, "bomb"),
        Record(KindReward, "range"),
        Record(KindReward, "promo:WELCOME"),
        Record(KindReward, "ad:daggers", {Item("0/1")}),
        Record(KindReward, "clicker"),
    });
    EXPECT_EQ(tally.openings, 3);
    EXPECT_EQ(tally.casesOpened, (std::set<std::string>{"A", "B"}));
    EXPECT_EQ(tally.arcanes, 1);
    EXPECT_EQ(tally.legendaries, 1);
    EXPECT_EQ(tally.stattracks, 1);
    EXPECT_DOUBLE_EQ(tally.bestDropPrice, 1500);
    // One from a case, one bought, one from a reward; the craft's knife inputs were given up.
    EXPECT_EQ(tally.knives, 3);
    EXPECT_EQ(tally.crafts, 1);
    EXPECT_EQ(tally.casesBought, 3);
    EXPECT_EQ(tally.marketBuys, 1);
    EXPECT_EQ(tally.sales, 1);
    EXPECT_EQ(tally.bombsPlanted, 1);
    EXPECT_EQ(tally.rangeRounds, 1);
    EXPECT_EQ(tally.promoCodes, 1);
    EXPECT_EQ(tally.gained, (std::map<int, std::set<int>>{{0, {0, 1, 2}}, {1, {0}}}));
}

TEST(AchievementTallyTest, ItemsTheCatalogueDoesNotHoldCountForNothing) {
    const AchievementTally tally = TallyOf({
        Record(KindCase, "A", {Item("9/0")}),
        Record(KindCase, "A", {Item("0/7")}),
        Record(KindCase, "A", {Item("0/-1")}),
        Record(KindCase, "A", {Item("")}),
        Record(KindCase, "A"),
    });
    EXPECT_EQ(tally.openings, 5);
    EXPECT_EQ(tally.knives, 0);
    EXPECT_TRUE(tally.gained.empty());
}

TEST(AchievementTallyTest, TheCasinoStreakCountsWinsInARowAndKeepsItsBest) {
    std::vector<HistoryRecord> records;
    const auto spin = [&records](bool won) { records.push_back(Record(KindCasino, "casino", {}, won ? 30 : 0, 10)); };
    for (int i = 0; i < 4; ++i) spin(true);
    spin(false);
    // Another kind of record between two spins does not break a streak.
    for (int i = 0; i < 3; ++i) {
        spin(true);
        records.push_back(Record(KindCase, "A", {Item("0/0")}));
    }
    const AchievementTally tally = TallyOf(records);
    EXPECT_EQ(tally.casinoWins, 7);
    EXPECT_EQ(tally.casinoStreak, 3);
    EXPECT_EQ(tally.bestCasinoStreak, 4);
    // A payout equal to the stake is no win.
    EXPECT_EQ(TallyOf({Record(KindCasino, "casino", {}, 10, 10)}).casinoWins, 0);
}

TEST(AchievementsTest, ProgressIsCappedAndTheNearestCollectionIsShown) {
    AchievementTally tally;
    tally.openings = 150;
    tally.gained = {{0, {0, 1}}, {1, {}}};
    const std::vector<AchievementProgress> list = EvaluateAchievements(tally, SmallCatalogue());
    EXPECT_GE(list.size(), 20u);
    EXPECT_TRUE(Find(list, "first_opening").Reached());
    EXPECT_TRUE(Find(list, "openings_100").Reached());
    EXPECT_DOUBLE_EQ(Find(list, "openings_100").progress, 100);
    EXPECT_DOUBLE_EQ(Find(list, "openings_1000").progress, 150);
    EXPECT_FALSE(Find(list, "openings_1000").Reached());
    const AchievementProgress& collection = Find(list, "collection");
    EXPECT_DOUBLE_EQ(collection.progress, 2);
    EXPECT_DOUBLE_EQ(collection.target, 3);
    tally.gained[1] = {0};
    EXPECT_TRUE(Find(EvaluateAchievements(tally, SmallCatalogue()), "collection").Reached());
}

TEST(AchievementsTest, ARecordNamesOnlyWhatItNewlyReached) {
    const CatalogueData catalogue = SmallCatalogue();
    AchievementTally tally;
    for (int i = 0; i < 99; ++i) Observe(tally, Record(KindCase, "A", {Item("0/0")}), catalogue);
    const std::vector<AchievementProgress> before = EvaluateAchievements(tally, catalogue);
    Observe(tally, Record(KindCase, "A", {Item("0/1", Arcane)}), catalogue);
    const std::vector<AchievementProgress> after = EvaluateAchievements(tally, catalogue);
    EXPECT_EQ(NewlyReached(before, after), (std::vector<std::string>{"openings_100", "first_arcane", "first_knife"}));
    EXPECT_TRUE(NewlyReached(after, after).empty());
}

TEST(AchievementTallyTest, TheSavedFormReadsBackAndDamageReadsAsNothingCounted) {
    AchievementTally tally = TallyOf(
        {Record(KindCase, "A \"Case\"", {Item("0/1", Arcane, 12.5, true)}), Record(KindCasino, "casino", {}, 30, 10)});
    tally.crafts = 4;
    EXPECT_EQ(TallyFromJson(nlohmann::json::parse(TallyToJson(tally).dump())), tally);

    const struct {
        const char* what;
        const char* json;
    } damaged[] = {
        {"not an object", "[1, 2]"},
        {"wrong types", R"({"openings": "7", "knives": 2.5, "casesOpened": 3, "gained": [1]})"},
        {"negative counts", R"({"openings": -4, "bestDropPrice": -1})"},
        {"bad collections", R"({"gained": {"x": [1], "-1": [2], "0": ["a", -3, 1e30]}})"},
    };
    for (const auto& entry : damaged) {
        SCOPED_TRACE(entry.what);
        EXPECT_EQ(TallyFromJson(nlohmann::json::parse(entry.json)), AchievementTally{});
    }
}

}  // namespace
