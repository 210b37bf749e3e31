// The drop history through the real scene: an opening played through the controls lands in
// history.jsonl beside the save and shows on the statistics screen.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "app/ScenarioRunner.h"
#include "history/HistoryReader.h"
#include "support/TempDir.h"

namespace {

using scenariotest::ChildNamed;
using scenariotest::RunScenario;
using scenariotest::ScenarioRun;
using scenariotest::TextOf;

TEST(HistoryScenarioTest, AnOpeningIsWrittenToTheHistoryAndCountedOnTheStatisticsScreen) {
    testsupport::TempDir dir;
    const ScenarioRun run = RunScenario("history_after_opening.script", dir.Path());
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    ASSERT_EQ(run.lines.size(), 3u);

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
    const nlohmann::json save = run.Json(2);
    ASSERT_EQ(save["itemData"].size(), 1u);
    EXPECT_EQ(save["itemData"][0]["info"]["name"], opening.items[0].name);
    EXPECT_DOUBLE_EQ(save["itemData"][0]["price"].get<double>(), opening.items[0].price);
    EXPECT_DOUBLE_EQ(opening.won[history::Gold], opening.items[0].price);
    EXPECT_EQ(opening.source, read.records[1].items.at(0).name);

    const nlohmann::json stats = run.Json(0);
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
    EXPECT_FALSE(run.Json(1)["active"].get<bool>()) << "Escape closes the statistics screen";
}

TEST(HistoryScenarioTest, ADamagedHistoryIsSkippedAndLeavesTheSaveAsACleanRunWouldHaveIt) {
    testsupport::TempDir dir;
    {
        std::FILE* file = std::fopen((dir / "history.jsonl").c_str(), "wb");
        ASSERT_NE(file, nullptr);
        const char garbage[] = "\x00\xff{\"kind\":\n[[[[[[[[[[[[[[[[[[[[[[\n{\"time\":\"torn";
        std::fwrite(garbage, 1, sizeof garbage - 1, file);
        std::fclose(file);
    }
    const ScenarioRun run = RunScenario("history_after_opening.script", dir.Path());
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    const history::HistoryRead read = history::ReadHistoryFile(dir / "history.jsonl");
    // The damaged lines stay skipped, and the three new records follow them whole.
    EXPECT_EQ(read.skipped, 3);
    ASSERT_EQ(read.records.size(), 3u);
    EXPECT_EQ(read.records[2].kind, "case");
    // The same play on a clean folder saves exactly the same: the damage reached nothing else.
    testsupport::TempDir clean;
    const ScenarioRun cleanRun = RunScenario("history_after_opening.script", clean.Path());
    ASSERT_EQ(cleanRun.exitCode, 0) << cleanRun.errors;
    EXPECT_EQ(run.Json(2), cleanRun.Json(2));
    EXPECT_EQ(run.Json(2)["itemData"].size(), 1u);
    const nlohmann::json stats = run.Json(0);
    const nlohmann::json* openings = ChildNamed(stats, {"Summary", "Openings", "Value"});
    ASSERT_NE(openings, nullptr);
    EXPECT_EQ(TextOf(*openings), "1");
}

}  // namespace
