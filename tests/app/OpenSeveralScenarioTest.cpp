// Five copies of one case opened in a row through the case screen's controls, checked in the saved file.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <cstdio>

#include "app/ScenarioRunner.h"
#include "support/TempDir.h"

namespace {

using scenariotest::ChildNamed;
using scenariotest::RunScenario;
using scenariotest::ScenarioRun;
using scenariotest::TextOf;

TEST(OpenSeveralScenarioTest, OpeningFiveGrantsExactlyFiveDropsRemovesFiveCasesAndSumsThemUp) {
    testsupport::TempDir dir;
    const ScenarioRun run = RunScenario("open_five_cases.script", dir.Path());
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    ASSERT_EQ(run.outputs.size(), 7u);

    const nlohmann::json several = run.Dump("Canvas/CaseScreen/OpenSeveral");
    EXPECT_TRUE(several["active"].get<bool>()) << "five copies owned: the open-several controls show";
    EXPECT_EQ(TextOf(*ChildNamed(several, {"0", "Label"})), "\u00d72");
    EXPECT_EQ(TextOf(*ChildNamed(several, {"1", "Label"})), "\u00d75");
    EXPECT_FALSE((*ChildNamed(several, {"2"}))["active"].get<bool>()) << "no ×10 for five copies";

    const nlohmann::json shield = run.Dump("Canvas/CaseScreen/Shield");
    EXPECT_TRUE(shield["active"].get<bool>());
    EXPECT_EQ(TextOf(*ChildNamed(shield, {"Progress"})), "1 / 5");

    const nlohmann::json summary = run.Dump("Canvas/CaseScreen/Summary");
    ASSERT_TRUE(summary["active"].get<bool>());
    const nlohmann::json& rows = (*ChildNamed(summary, {"Card", "Rows"}))["children"];
    int shownRows = 0;
    for (const nlohmann::json& row : rows) shownRows += row["active"].get<bool>() ? 1 : 0;
    EXPECT_EQ(shownRows, 5);
    EXPECT_FALSE(run.Dump("Canvas/AdOverlay")["active"].get<bool>())
        << "the fifth opening's interstitial is not over the summary";
    EXPECT_FALSE(run.Dump("Canvas/CaseScreen")["active"].get<bool>()) << "closing the summary closes the case screen";
    EXPECT_TRUE(run.Dump("Canvas/AdOverlay", 1)["active"].get<bool>()) << "and then the interstitial shows";

    const nlohmann::json save = run.Save();
    int cases = 0, drops = 0;
    double value = 0;
    for (const nlohmann::json& entry : save["itemData"]) {
        if (entry["type"] == 2)
            ++cases;
        else {
            ++drops;
            value += entry["price"].get<double>();
        }
    }
    EXPECT_EQ(cases, 0) << "all five cases opened";
    EXPECT_EQ(drops, 5) << "one drop per case, no more";
    EXPECT_EQ(save["qtySpins"], nlohmann::json::parse("[5,0,0,0]"));
    EXPECT_EQ(save["lvl"], 1) << "100 experience per opening: 500 is the first level";
    EXPECT_EQ(save["points"], 0);
    EXPECT_DOUBLE_EQ(save["gold"].get<double>(), 2500.0 - 5 * 280.0);
    // The summary's total is the sum of the saved prices.
    const std::string worth = TextOf(*ChildNamed(summary, {"Card", "Totals", "Value"}));
    char expected[64];
    std::snprintf(expected, sizeof expected, "Drops worth: %.2f Gold", value);
    EXPECT_EQ(worth, expected);
    EXPECT_EQ(TextOf(*ChildNamed(summary, {"Card", "Totals", "Cost"})), "Cases cost: 1400.00 Gold");
}

}  // namespace
