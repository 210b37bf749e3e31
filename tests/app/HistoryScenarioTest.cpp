// The drop history through the real scene: an opening played through the controls lands in
// history.jsonl beside the save and shows on the statistics screen.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "app/ScenarioRunner.h"
#include "catalogue/SaveCodec.h"
#include "catalogue/SaveFile.h"
#include "history/HistoryReader.h"
#include "support/ShowcaseSave.h"
#include "support/TempDir.h"
#include "support/WorkshopSave.h"

namespace {

using scenariotest::ChildNamed;
using scenariotest::RunScenario;
using scenariotest::ScenarioRun;
using scenariotest::TextOf;

// The statistics would silently miss events: the player is told instead, as for a save.
TEST(HistoryScenarioTest, AnUnwritableHistoryBringsUpItsNoticeWithTheReason) {
    testsupport::TempDir dir;
    std::filesystem::create_directory(dir / "history.jsonl");
    const ScenarioRun run = RunScenario("history_not_recorded.script", dir.Path());
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    ASSERT_EQ(run.outputs.size(), 4u) << run.errors;
    EXPECT_FALSE(run.Dump("Canvas/HistoryNotice")["active"].get<bool>());
    EXPECT_TRUE(run.Dump("Canvas/HistoryNotice", 1)["active"].get<bool>());
    EXPECT_FALSE(run.Dump("Canvas/HistoryNotice/Reason")["components"][0]["text"].get<std::string>().empty());
    EXPECT_FALSE(run.Dump("Canvas/HistoryNotice", 2)["active"].get<bool>());
}

TEST(HistoryScenarioTest, AnOpeningIsWrittenToTheHistoryAndCountedOnTheStatisticsScreen) {
    testsupport::TempDir dir;
    const ScenarioRun run = RunScenario("history_after_opening.script", dir.Path());
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    ASSERT_EQ(run.outputs.size(), 3u);

    const history::HistoryRead read = history::ReadHistoryFile(dir / "history.jsonl");
    EXPECT_EQ(read.skipped, 0);
    // The reward, the purchase and the opening, in that order.
    ASSERT_EQ(read.records.size(), 3u);
    EXPECT_EQ(read.records[0].kind, "reward");
    EXPECT_EQ(read.records[0].source, "pm");
    EXPECT_EQ(read.records[1].kind, "shop");
    const history::HistoryRecord& opening = read.records[2];
    EXPECT_EQ(opening.kind, "case");
    ASSERT_EQ(opening.items.size(), 1u);
    EXPECT_EQ(opening.odds.size(), 6u);
    EXPECT_GT(opening.spent[history::Gold], 0);
    EXPECT_EQ(opening.items[0].id.empty(), false);

    // The drop in the save is the one the history names, at the same price.
    const nlohmann::json save = run.Save();
    ASSERT_EQ(save["itemData"].size(), 1u);
    EXPECT_EQ(save["itemData"][0]["info"]["name"], opening.items[0].name);
    EXPECT_DOUBLE_EQ(save["itemData"][0]["price"].get<double>(), opening.items[0].price);
    EXPECT_DOUBLE_EQ(opening.won[history::Gold], opening.items[0].price);
    EXPECT_EQ(opening.source, read.records[1].items.at(0).name);

    const nlohmann::json stats = run.Dump("Canvas/Stats");
    EXPECT_TRUE(stats["active"].get<bool>());
    const nlohmann::json* openings = ChildNamed(stats, {"Summary", "Openings", "Value"});
    ASSERT_NE(openings, nullptr);
    EXPECT_EQ(TextOf(*openings), "1");
    const nlohmann::json* firstCase = ChildNamed(stats, {"PerCase", "Row0", "Name"});
    ASSERT_NE(firstCase, nullptr);
    EXPECT_EQ(TextOf(*firstCase), opening.source);
    const nlohmann::json* best = ChildNamed(stats, {"Summary", "BestDrop", "Value"});
    ASSERT_NE(best, nullptr);
    EXPECT_EQ(TextOf(*best), opening.items[0].name);
    EXPECT_FALSE(run.Dump("Canvas/Stats", 1)["active"].get<bool>()) << "Escape closes the statistics screen";
}

// What a player's folder may hold where the history belongs.
struct Damage {
    const char* what;
    void (*make)(const std::filesystem::path& history);
    int skipped;        // lines the reader counts as damaged afterwards
    bool unreadable;    // the path is no file the history can use
    const char* shown;  // the openings the statistics screen shows
};

void PrintTo(const Damage& damage, std::ostream* out) { *out << damage.what; }

void WriteBytes(const std::filesystem::path& path, std::string_view bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

const Damage Damages[] = {
    {"garbage, binary and a torn line",
     [](const std::filesystem::path& path) {
         static const char bytes[] = "\x00\xff{\"kind\":\n[[[[[[[[[[[[[[[[[[[[[[\n{\"time\":\"torn";
         WriteBytes(path, std::string_view(bytes, sizeof bytes - 1));
     },
     3, false, "1"},
    {"one huge line", [](const std::filesystem::path& path) { WriteBytes(path, std::string(1 << 20, '{') + "\n"); }, 1,
     false, "1"},
    {"a FIFO", [](const std::filesystem::path& path) { ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0); }, 0, true, "0"},
    {"a folder", [](const std::filesystem::path& path) { std::filesystem::create_directory(path); }, 0, true, "0"},
};

// The scenario on an empty folder, played once for every damaged one to be compared with.
const ScenarioRun& CleanRun() {
    static const ScenarioRun run = [] {
        testsupport::TempDir clean;
        return RunScenario("history_after_opening.script", clean.Path());
    }();
    return run;
}

class DamagedHistory : public ::testing::TestWithParam<Damage> {};

TEST_P(DamagedHistory, IsSkippedAndLeavesTheSaveAsACleanRunWouldHaveIt) {
    const Damage& damage = GetParam();
    testsupport::TempDir dir;
    damage.make(dir / "history.jsonl");
    const ScenarioRun run = RunScenario("history_after_opening.script", dir.Path());
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    const history::HistoryRead read = history::ReadHistoryFile(dir / "history.jsonl");
    EXPECT_EQ(read.skipped, damage.skipped);
    EXPECT_EQ(read.unreadable, damage.unreadable);
    // The damage stays where it was, and the three new records follow it whole when they can.
    if (!damage.unreadable) {
        ASSERT_EQ(read.records.size(), 3u);
        EXPECT_EQ(read.records[2].kind, "case");
    }
    // The same play on a clean folder saves exactly the same: the damage reached nothing else.
    const ScenarioRun& cleanRun = CleanRun();
    ASSERT_EQ(cleanRun.exitCode, 0) << cleanRun.errors;
    EXPECT_EQ(run.Save(), cleanRun.Save());
    EXPECT_EQ(run.Save()["itemData"].size(), 1u);
    const nlohmann::json stats = run.Dump("Canvas/Stats");
    const nlohmann::json* openings = ChildNamed(stats, {"Summary", "Openings", "Value"});
    ASSERT_NE(openings, nullptr);
    EXPECT_EQ(TextOf(*openings), std::string(damage.shown));
}

INSTANTIATE_TEST_SUITE_P(Folders, DamagedHistory, ::testing::ValuesIn(Damages));

}  // namespace

namespace {

// Every kind of event the game writes, each from a scenario that already plays it through the real
// controls: the history holds exactly those events, in order, as "kind source".
struct Play {
    const char* script;
    void (*prepare)(const std::filesystem::path& dataDir);
    std::vector<std::string> events;
};

void NoSave(const std::filesystem::path&) {}

void PrintTo(const Play& play, std::ostream* out) { *out << play.script; }

class HistoryOfEveryKind : public ::testing::TestWithParam<Play> {};

TEST_P(HistoryOfEveryKind, IsRecordedAsItHappens) {
    const Play& play = GetParam();
    testsupport::TempDir dir;
    play.prepare(dir.Path());
    const ScenarioRun run = RunScenario(play.script, dir.Path());
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    const history::HistoryRead read = history::ReadHistoryFile(dir / "history.jsonl");
    EXPECT_EQ(read.skipped, 0);
    std::vector<std::string> events;
    for (const history::HistoryRecord& record : read.records) events.push_back(record.kind + " " + record.source);
    EXPECT_EQ(events, play.events);
}

INSTANTIATE_TEST_SUITE_P(
    Scenarios, HistoryOfEveryKind,
    ::testing::Values(
        Play{"market_trade.script",
             NoSave,
             {"reward pm", "reward vk", "reward tg", "shop shop", "case \"Fable\" Case", "market_sell market",
              "market_buy market"}},
        Play{"craft_ten.script", testsupport::WriteWorkshopSave, {"craft craft"}},
        Play{"lock_and_sell_duplicates.script", testsupport::WriteWorkshopSave,
             std::vector<std::string>(7, "market_sell market")},
        Play{"casino_spins.script", NoSave, {"reward pm", "casino casino", "casino casino", "casino casino"}},
        Play{"redeem_promo_code.script", NoSave, {"reward promo:WELCOME2027"}},
        Play{"watch_free_gold.script", NoSave, {"reward ad:gold"}},
        Play{"watch_item_reward.script", NoSave, {"reward ad:awm"}},
        Play{"clicker_taps.script", NoSave, {"reward pm", "reward clicker"}},
        Play{"shooting_range.script", testsupport::WriteMiniGameSave, {"reward range"}},
        Play{"bomb_code.script", testsupport::WriteMiniGameSave, {"reward bomb"}}));

}  // namespace

namespace {

TEST(HistoryScenarioTest, ACraftRecordsItsResultFirstAndTheTenInputsItGaveUp) {
    testsupport::TempDir dir;
    testsupport::WriteWorkshopSave(dir.Path());
    const SaveData before = testsupport::WorkshopSave();
    const ScenarioRun run = RunScenario("craft_ten.script", dir.Path());
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    const history::HistoryRead read = history::ReadHistoryFile(dir / "history.jsonl");
    ASSERT_EQ(read.records.size(), 1u);
    const history::HistoryRecord& craft = read.records[0];
    ASSERT_EQ(craft.items.size(), 11u);
    EXPECT_EQ(craft.items[0].rarity, 1) << "ten Common weapons make one Uncommon item";
    EXPECT_DOUBLE_EQ(craft.won[history::Gold], craft.items[0].price);
    double given = 0;
    for (size_t i = 1; i < craft.items.size(); ++i) {
        EXPECT_EQ(craft.items[i].rarity, 0);
        given += craft.items[i].price;
    }
    EXPECT_DOUBLE_EQ(craft.spent[history::Gold], given);
    double commons = 0;
    for (int i = testsupport::WorkshopFirstCommon; i < testsupport::WorkshopFirstCommon + 10; ++i)
        commons += before.itemData[static_cast<size_t>(i)].price;
    EXPECT_DOUBLE_EQ(given, commons) << "the inputs are the ten weapons the scenario chose";
}

}  // namespace
