// The whole loop played with the keyboard alone: the focus goes where each step needs it (into a
// panel as it opens, back when it closes), and every step's effect reaches the balances and the save.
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

// The script's output, each line one kind: a focus report, a dumped object or the save.
struct LoopLines {
    std::vector<std::string> focus;
    std::vector<nlohmann::json> dumps, saves;
};

LoopLines Sort(const ScenarioRun& run) {
    LoopLines lines;
    for (const scenariotest::ScenarioOutput& output : run.outputs) {
        const nlohmann::json& line = output.json;
        if (output.verb == app::ScriptVerb::Focus) {
            EXPECT_TRUE(line["ring"].get<bool>()) << "keys steer, so the focus wears its ring: " << line;
            lines.focus.push_back(line["focus"]);
        } else if (output.verb == app::ScriptVerb::Dump) {
            lines.dumps.push_back(line);
        } else {
            lines.saves.push_back(line);
        }
    }
    return lines;
}

TEST(KeysOnlyScenarioTest, TheWholeLoopPlaysWithKeysAlone) {
    testsupport::TempDir dir;
    const ScenarioRun run = RunScenario("keys_only_loop.script", dir.Path());
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    const LoopLines lines = Sort(run);
    const std::vector<std::string> focus{
        "Canvas/Pages/Account/Progress/Rate",
        "Canvas/Pages/Shop/Cases/Case0",
        "Canvas/PurchasePanel/Box/Buy",
        "Canvas/Pages/Shop/Cases/Case0",
        "Canvas/PurchaseToast/Open",
        "Canvas/CaseScreen/Open",
        "Canvas/Overview/Close",
        "Canvas/Pages/Inventory/Scroll/Viewport/Content/0",
        "Canvas/ActionPanel/Panel/Content/Sell",
        "Canvas/Market/OwnedControls/Sell",
        "Canvas/Pages/Shop/Market/Scroll/Viewport/Content/0",
        "Canvas/Market/Close",
        "Canvas/Market/Offers/0/Buy",
        "Canvas/Casino/Spin",
        "Canvas/TopBar/PromoCodes",
    };
    EXPECT_EQ(lines.focus, focus);
    ASSERT_EQ(lines.dumps.size(), 3u);
    ASSERT_EQ(lines.saves.size(), 3u);

    EXPECT_EQ(TextOf(lines.dumps[0]), "2500.00") << "the rating reward was paid";
    const nlohmann::json& sold = lines.saves[0];
    EXPECT_TRUE(sold["itemData"].empty()) << "the case became a drop, and the drop was sold";
    EXPECT_EQ(sold["qtySpins"][0], 1) << "one case opened";
    const nlohmann::json& bought = lines.saves[1];
    ASSERT_EQ(bought["itemData"].size(), 1u) << "one item from the trading place";
    EXPECT_LT(bought["gold"].get<double>(), sold["gold"].get<double>());

    EXPECT_EQ(lines.dumps[1]["name"], "LastPrize");
    EXPECT_EQ(TextOf(lines.dumps[1]).rfind("Last prize: ", 0), 0u) << TextOf(lines.dumps[1]);
    EXPECT_EQ(TextOf(lines.dumps[2]), "Code accepted! Your reward has been added");
    const nlohmann::json& last = lines.saves[2];
    EXPECT_EQ(last["activatedPromo"], nlohmann::json::array({"WELCOME2027"}));
    EXPECT_EQ(last["itemData"].size(), 1u);
}

TEST(KeysOnlyScenarioTest, TenWeaponsAreCraftedWithKeysAlone) {
    testsupport::TempDir dir;
    testsupport::WriteWorkshopSave(dir.Path());
    const ScenarioRun run = RunScenario("keys_only_craft_ten.script", dir.Path());
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    const LoopLines lines = Sort(run);
    EXPECT_EQ(lines.focus, (std::vector<std::string>{"Canvas/Pages/Inventory/Scroll/Viewport/Content/3",
                                                     "Canvas/ActionPanel/Panel/Content/Craft",
                                                     "Canvas/Pages/Inventory/CraftPanel/Craft"}));
    scenariotest::ExpectTenCrafted(run);
}

}  // namespace
