// The drop moment and the quick loop, played headless: selling or opening another from the drop's
// overview, stacked cases, the inventory's worth, the notices of gains and the achievements.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "app/ScenarioRunner.h"
#include "support/TempDir.h"

namespace {

using scenariotest::ChildNamed;
using scenariotest::RunScenario;
using scenariotest::ScenarioRun;
using scenariotest::TextOf;

std::string ReadText(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

const nlohmann::json* Component(const nlohmann::json& object, const std::string& type) {
    for (const nlohmann::json& component : object["components"])
        if (component["type"] == type) return &component;
    return nullptr;
}

std::string LabelOf(const nlohmann::json& control) { return TextOf(*ChildNamed(control, {"Label"})); }

std::string Price(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2f G", value);
    return text;
}

// The one entry that is no case.
const nlohmann::json& TheDrop(const nlohmann::json& save) {
    for (const nlohmann::json& entry : save["itemData"])
        if (entry["type"] != 2) return entry;
    ADD_FAILURE() << "no drop in the save";
    return save;
}

TEST(DropMomentScenarioTest, SellingFromTheDropPaysItsStoredPriceRemovesItAndRecordsTheSale) {
    testsupport::TempDir dir;
    const ScenarioRun run = RunScenario("sell_from_the_drop.script", dir.Path());
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    ASSERT_EQ(run.outputs.size(), 6u);
    const nlohmann::json before = run.Save();
    const nlohmann::json& drop = TheDrop(before);
    const double price = drop["price"].get<double>();
    EXPECT_EQ(LabelOf(*ChildNamed(run.Dump("Canvas/Overview/DropActions"), {"Sell"})), "Sell for " + Price(price));
    EXPECT_FALSE(run.Dump("Canvas/Overview")["active"].get<bool>()) << "selling closes the overview";
    const nlohmann::json after = run.Save(1);
    EXPECT_DOUBLE_EQ(after["gold"].get<double>(), before["gold"].get<double>() + price);
    EXPECT_DOUBLE_EQ(std::stod(TextOf(run.Dump("Canvas/TopBar/Gold/Value"))), after["gold"].get<double>());
    ASSERT_EQ(after["itemData"].size(), before["itemData"].size() - 1);
    for (const nlohmann::json& entry : after["itemData"]) EXPECT_EQ(entry["type"], 2) << "the drop is gone";
    // The market's sale line, as the duplicates' sale writes it.
    const std::string history = ReadText(dir / "history.jsonl");
    const std::string lastLine = history.substr(history.rfind('\n', history.size() - 2) + 1);
    const nlohmann::json sale = nlohmann::json::parse(lastLine);
    EXPECT_EQ(sale["kind"], "market_sell");
    EXPECT_EQ(sale["items"][0]["name"], drop["info"]["name"]);
    EXPECT_DOUBLE_EQ(sale["won"]["Gold"].get<double>(), price);
    // The tap on the case's cell and the sale in place of the action panel's: two panel openings.
    EXPECT_EQ(run.Prefs()["countclick"], 2);
}

TEST(DropMomentScenarioTest, SpaceOpensTheNextCopyReadyToSpinAndTheLastCopyOffersThePurchase) {
    testsupport::TempDir dir;
    const ScenarioRun run = RunScenario("open_another_from_the_drop.script", dir.Path());
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    ASSERT_EQ(run.outputs.size(), 7u);
    EXPECT_EQ(LabelOf(*ChildNamed(run.Dump("Canvas/Overview/DropActions"), {"Another"})), "Open another");
    EXPECT_FALSE(run.Dump("Canvas/Overview")["active"].get<bool>()) << "Space left the overview";
    const nlohmann::json open = run.Dump("Canvas/CaseScreen/Open");
    EXPECT_TRUE(open["activeInHierarchy"].get<bool>()) << "the case screen shows the next copy";
    EXPECT_TRUE((*Component(open, "Button"))["interactable"].get<bool>()) << "ready to spin, not spinning";
    EXPECT_EQ(LabelOf(*ChildNamed(run.Dump("Canvas/Overview/DropActions", 1), {"Another"})), "Buy another");
    const nlohmann::json purchase = run.Dump("Canvas/PurchasePanel");
    EXPECT_TRUE(purchase["active"].get<bool>());
    const nlohmann::json save = run.Save();
    ASSERT_EQ(save["itemData"].size(), 2u) << "both copies opened by one tap and two key presses";
    for (const nlohmann::json& entry : save["itemData"]) EXPECT_NE(entry["type"], 2);
    const nlohmann::json prefs = run.Prefs();
    EXPECT_EQ(prefs["countcase"], 2);
    EXPECT_EQ(prefs["countclick"], 2) << "the cell's tap, then Open another in its place";
}

TEST(DropMomentScenarioTest, AStackCountsItsCopiesAndOneLessAfterOpeningOne) {
    testsupport::TempDir dir;
    const ScenarioRun run = RunScenario("stack_cases.script", dir.Path());
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    ASSERT_EQ(run.outputs.size(), 4u);
    const auto view = [](const nlohmann::json& scroll) { return *Component(scroll, "InventoryView"); };
    const auto stackOf = [](const nlohmann::json& scroll, const char* cell) {
        const nlohmann::json* stack = ChildNamed(scroll, {"Viewport", "Content", cell, "Stack"});
        return stack && (*stack)["active"].get<bool>() ? TextOf(*ChildNamed(*stack, {"Count"})) : std::string();
    };
    EXPECT_EQ(view(run.Dump("Canvas/Pages/Inventory/Scroll"))["stacked"], false) << "off unless chosen";
    EXPECT_EQ(view(run.Dump("Canvas/Pages/Inventory/Scroll"))["shown"], 6);
    EXPECT_EQ(stackOf(run.Dump("Canvas/Pages/Inventory/Scroll"), "0"), "");
    EXPECT_EQ(view(run.Dump("Canvas/Pages/Inventory/Scroll", 1))["shown"], 1);
    EXPECT_EQ(stackOf(run.Dump("Canvas/Pages/Inventory/Scroll", 1), "0"), "×6");
    const nlohmann::json after = run.Dump("Canvas/Pages/Inventory/Scroll", 2);
    EXPECT_EQ(view(after)["shown"], 2) << "the stack and the drop";
    EXPECT_EQ(stackOf(after, "0"), "×5");
    EXPECT_EQ(run.Prefs()["InventoryStackCases"], 1);
}

TEST(DropMomentScenarioTest, TheLevelUpNoticeWaitsOutTheAdThenShowsTheNewLevelAndTheWorthMatchesTheSave) {
    testsupport::TempDir dir;
    const ScenarioRun run = RunScenario("quick_loop_level_up.script", dir.Path());
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    ASSERT_EQ(run.outputs.size(), 8u);
    EXPECT_EQ(TextOf(run.Dump("Canvas/PurchasePanel/Box/Qty")), "6");
    const auto panel = [](const nlohmann::json& notice) { return *ChildNamed(notice, {"Panel"}); };
    EXPECT_FALSE(panel(run.Dump("Canvas/LevelUpNotice"))["active"].get<bool>()) << "four openings: still level 1";
    EXPECT_FALSE(panel(run.Dump("Canvas/LevelUpNotice", 1))["active"].get<bool>()) << "not under the interstitial";
    const nlohmann::json shown = panel(run.Dump("Canvas/LevelUpNotice", 2));
    EXPECT_TRUE(shown["active"].get<bool>());
    EXPECT_EQ(TextOf(*ChildNamed(shown, {"Inside", "Level"})), "Level 2");
    EXPECT_EQ(TextOf(*ChildNamed(shown, {"Inside", "Title"})), "Recruit II");
    EXPECT_NE((*Component(*ChildNamed(shown, {"Inside", "Badge"}), "Image"))["sprite"], "");
    EXPECT_EQ(LabelOf(run.Dump("Canvas/Overview/DropActions/Another")), "Open another") << "one copy is left";
    const nlohmann::json save = run.Save();
    EXPECT_EQ(save["lvl"], 1);
    double total = 0;
    for (const nlohmann::json& entry : save["itemData"]) total += entry["price"].get<double>();
    EXPECT_EQ(TextOf(run.Dump("Canvas/Pages/Inventory/Toolbar/Summary/Worth")),
              "Worth: " + Price(total) + "    Entries: " + std::to_string(save["itemData"].size()));
    const nlohmann::json prefs = run.Prefs();
    EXPECT_EQ(prefs["countcase"], 5);
    EXPECT_EQ(prefs["countclick"], 4) << "each Open another stands for a tap on the case's cell";
}

TEST(DropMomentScenarioTest, ARedeemedCodeSaysWhatItAdded) {
    testsupport::TempDir dir;
    const ScenarioRun run = RunScenario("promo_code_notice.script", dir.Path());
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    ASSERT_EQ(run.outputs.size(), 2u);
    const nlohmann::json notice = run.Dump("Canvas/RewardNotice");
    const nlohmann::json save = run.Save();
    EXPECT_TRUE(notice["active"].get<bool>());
    const auto whole = [](const nlohmann::json& value) { return std::to_string(std::lround(value.get<double>())); };
    EXPECT_EQ(TextOf(*ChildNamed(notice, {"Inside", "Text"})),
              "Received +" + whole(save["gold"]) + " Gold, +" + whole(save["coin"]) + " Coin");
}

TEST(DropMomentScenarioTest, AnOpeningReachesAnAchievementAndTheProgressCarriesOnAfterARestart) {
    testsupport::TempDir dir;
    const ScenarioRun first = RunScenario("achievement_first_case.script", dir.Path());
    ASSERT_EQ(first.exitCode, 0) << first.errors;
    ASSERT_EQ(first.outputs.size(), 2u);
    const nlohmann::json notice = first.Dump("Canvas/RewardNotice");
    EXPECT_TRUE(notice["active"].get<bool>());
    EXPECT_EQ(TextOf(*ChildNamed(notice, {"Inside", "Text"})), "Achievement: First Case");
    const nlohmann::json screen = first.Dump("Canvas/Achievements");
    EXPECT_TRUE(screen["active"].get<bool>());
    EXPECT_EQ(TextOf(*ChildNamed(screen, {"Row0", "Figure"})), "1 / 1");
    EXPECT_EQ(TextOf(*ChildNamed(screen, {"Row1", "Figure"})), "1 / 100");

    // The saved tally covers the whole history. Raised by hand, it shows that the next run reads the
    // tally rather than the history, and carries on from it.
    const std::filesystem::path saved = dir / "achievements.json";
    nlohmann::json tally = nlohmann::json::parse(ReadText(saved));
    EXPECT_EQ(tally["covered"], std::filesystem::file_size(dir / "history.jsonl"));
    EXPECT_EQ(tally["tally"]["openings"], 1);
    tally["tally"]["openings"] = 99;
    std::ofstream(saved, std::ios::trunc) << tally.dump();

    const ScenarioRun second = RunScenario("achievements_after_restart.script", dir.Path());
    ASSERT_EQ(second.exitCode, 0) << second.errors;
    ASSERT_EQ(second.outputs.size(), 3u);
    EXPECT_EQ(TextOf(*ChildNamed(second.Dump("Canvas/Achievements"), {"Row0", "Figure"})), "1 / 1");
    EXPECT_EQ(TextOf(*ChildNamed(second.Dump("Canvas/Achievements"), {"Row1", "Figure"})), "99 / 100");
    EXPECT_EQ(TextOf(*ChildNamed(second.Dump("Canvas/RewardNotice"), {"Inside", "Text"})), "Achievement: Regular");
    EXPECT_EQ(TextOf(*ChildNamed(second.Dump("Canvas/Achievements", 1), {"Row1", "Figure"})), "100 / 100");
    EXPECT_EQ(nlohmann::json::parse(ReadText(saved))["tally"]["openings"], 100);
}

}  // namespace
