// The game played with a controller alone, through the runner's pad command: the same buttons a
// plugged-in pad sends, mapped by the game's one table. Its hint row shows while the pad is in use
// and goes with the first tap.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/CraftTenScenario.h"
#include "app/ScenarioRunner.h"
#include "support/TempDir.h"
#include "support/WorkshopSave.h"

namespace {

using scenariotest::RunScenario;
using scenariotest::ScenarioRun;
using scenariotest::TextOf;

std::vector<std::string> FocusLines(const ScenarioRun& run) {
    std::vector<std::string> focus;
    for (const scenariotest::ScenarioOutput& output : run.outputs) {
        if (output.verb != app::ScriptVerb::Focus) continue;
        EXPECT_TRUE(output.json["ring"].get<bool>()) << "the pad steers, so the focus wears its ring: " << output.json;
        focus.push_back(output.json["focus"]);
    }
    return focus;
}

bool HintRowShown(const nlohmann::json& hints) {
    const nlohmann::json* row = scenariotest::ChildNamed(hints, {"Row"});
    return row && (*row)["activeInHierarchy"].get<bool>();
}

TEST(PadOnlyScenarioTest, TheWholeLoopPlaysWithThePadAlone) {
    testsupport::TempDir dir;
    const ScenarioRun run = RunScenario("pad_only_loop.script", dir.Path());
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    const std::vector<std::string> focus{
        "Canvas/Pages/Account/Progress/Rate",
        "Canvas/Pages/Shop/Cases/Case23",
        "Canvas/PurchasePanel/Box/Buy",
        "Canvas/PurchaseToast/Open",
        "Canvas/CaseScreen/Open",
        "Canvas/Overview/Close",
        "Canvas/Pages/Inventory/Scroll/Viewport/Content/0",
        "Canvas/ActionPanel/Panel/Content/Sell",
        "Canvas/Market/OwnedControls/Sell",
        "Canvas/Pages/Shop/Market/Scroll/Viewport/Content/0",
        "Canvas/Market/Offers/3/Buy",
        "Canvas/Pages/MiniGames/Tiles/Casino",
        "Canvas/TopBar/PromoCodes",
    };
    EXPECT_EQ(FocusLines(run), focus);

    EXPECT_TRUE(HintRowShown(run.Dump("Canvas/PadHints", 0))) << "shoulder presses put the pad in use";
    EXPECT_FALSE(HintRowShown(run.Dump("Canvas/PadHints", 1))) << "typing the bet is a tap: the mouse is back";

    EXPECT_EQ(TextOf(run.Dump("Canvas/TopBar/Gold/Value")), "2500.00") << "the rating reward was paid";
    const nlohmann::json sold = run.Save(0);
    EXPECT_TRUE(sold["itemData"].empty()) << "the case became a drop, and the drop was sold";
    EXPECT_EQ(sold["qtySpins"][0], 1) << "one case opened";
    const nlohmann::json bought = run.Save(1);
    ASSERT_EQ(bought["itemData"].size(), 1u) << "one item from the trading place";
    EXPECT_LT(bought["gold"].get<double>(), sold["gold"].get<double>());
    EXPECT_EQ(TextOf(run.Dump("Canvas/Casino/LastPrize")).rfind("Last prize: ", 0), 0u) << "the casino spun";
    EXPECT_EQ(TextOf(run.Dump("Canvas/PromoPanel/Box/Status")), "Code accepted! Your reward has been added");
    const nlohmann::json last = run.Save(2);
    EXPECT_EQ(last["activatedPromo"], nlohmann::json::array({"WELCOME2027"}));
}

TEST(PadOnlyScenarioTest, TenWeaponsAreCraftedWithThePadAlone) {
    testsupport::TempDir dir;
    testsupport::WriteWorkshopSave(dir.Path());
    const ScenarioRun run = RunScenario("pad_only_craft_ten.script", dir.Path());
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    EXPECT_EQ(FocusLines(run), (std::vector<std::string>{"Canvas/Pages/Inventory/Scroll/Viewport/Content/3",
                                                         "Canvas/ActionPanel/Panel/Content/Craft",
                                                         "Canvas/Pages/Inventory/CraftPanel/Craft"}));
    scenariotest::ExpectTenCrafted(run);
}

}  // namespace
