// The inventory's tools through the real scene: selling through a sorted view, searching, locking,
// selling the duplicates and the "new" mark across a restart.
#include <gtest/gtest.h>

#include <algorithm>

#include <nlohmann/json.hpp>

#include "app/ScenarioRunner.h"
#include "support/TempDir.h"
#include "support/WorkshopSave.h"

namespace {

using scenariotest::ChildNamed;
using scenariotest::RunScenario;
using scenariotest::TextOf;

nlohmann::json ViewOf(const nlohmann::json& scroll) {
    for (const nlohmann::json& component : scroll["components"])
        if (component["type"] == "InventoryView") return component;
    throw std::runtime_error("no view on the list");
}

std::vector<std::string> Names(const nlohmann::json& items) {
    std::vector<std::string> names;
    for (const nlohmann::json& entry : items) names.push_back(entry["info"]["name"]);
    return names;
}

}  // namespace

TEST(InventoryToolsScenarioTest, SellingTheFirstCellOfThePriceOrderSellsThatEntryAndNoOther) {
    testsupport::TempDir dir;
    testsupport::WriteWorkshopSave(dir.Path());
    const auto run = RunScenario("sell_through_sorted_view.script", dir.Path());
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    ASSERT_EQ(run.outputs.size(), 6u);

    // The top-left cell of the sorted grid is the one named 15: the saved index of the knife.
    const nlohmann::json content = run.Dump("Canvas/Pages/Inventory/Scroll/Viewport/Content");
    const nlohmann::json* topLeft = nullptr;
    for (const nlohmann::json& cell : content["children"]) {
        if (!cell["active"].get<bool>()) continue;
        const auto& rect = cell["rect"];
        if (!topLeft || rect["y"] > (*topLeft)["rect"]["y"] ||
            (rect["y"] == (*topLeft)["rect"]["y"] && rect["x"] < (*topLeft)["rect"]["x"]))
            topLeft = &cell;
    }
    ASSERT_NE(topLeft, nullptr);
    EXPECT_EQ((*topLeft)["name"], std::to_string(testsupport::WorkshopKnife));

    // The knife went, at its stored price; everything else kept its saved order.
    const SaveData workshop = testsupport::WorkshopSave();
    std::vector<std::string> expected;
    for (size_t i = 0; i < workshop.itemData.size(); ++i)
        if (static_cast<int>(i) != testsupport::WorkshopKnife) expected.push_back(workshop.itemData[i].info.name);
    const nlohmann::json sold = run.Save();
    EXPECT_EQ(Names(sold["itemData"]), expected);
    EXPECT_EQ(sold["gold"].get<double>(), workshop.gold + workshop.itemData[testsupport::WorkshopKnife].price);

    // Searching in capitals finds the charm's name (the knife of the same name is gone); a search that
    // finds nothing says so; an emptied field shows every entry again, still by price.
    const nlohmann::json searched = ViewOf(run.Dump("Canvas/Pages/Inventory/Scroll"));
    EXPECT_EQ(searched["search"], "TINSEL");
    EXPECT_EQ(searched["first"], nlohmann::json::array({testsupport::WorkshopCharm}));
    EXPECT_TRUE(run.Dump("Canvas/Pages/Inventory/NoSearchMatch")["active"].get<bool>());
    EXPECT_EQ(TextOf(run.Dump("Canvas/Pages/Inventory/NoSearchMatch")), "No item matches your search");
    const nlohmann::json cleared = ViewOf(run.Dump("Canvas/Pages/Inventory/Scroll", 1));
    EXPECT_EQ(cleared["search"], "");
    EXPECT_EQ(cleared["sort"], "Price");
    EXPECT_EQ(cleared["shown"], expected.size());
    EXPECT_EQ(cleared["first"][0], testsupport::WorkshopRifle) << "the dearest left, at 40 G";

    // Two notches towards the player scroll two steps down; the bar's handle leaves the top.
    const nlohmann::json scrolled = run.Dump("Canvas/Pages/Inventory/Scroll", 2);
    EXPECT_EQ(scrolled["components"][0]["scrollPosition"], 240.0);
    const nlohmann::json* handle = ChildNamed(scrolled, {"ScrollBar", "Track", "Handle"});
    ASSERT_NE(handle, nullptr);
    const nlohmann::json* track = ChildNamed(scrolled, {"ScrollBar", "Track"});
    EXPECT_TRUE((*track)["active"].get<bool>());
    EXPECT_LT((*handle)["rect"]["y"].get<double>() + (*handle)["rect"]["height"].get<double>(),
              (*track)["rect"]["y"].get<double>() + (*track)["rect"]["height"].get<double>() - 1);
}

TEST(InventoryToolsScenarioTest, ALockedCopyOffersNoSaleOrCraftAndOutlastsSellingTheDuplicates) {
    testsupport::TempDir dir;
    testsupport::WriteWorkshopSave(dir.Path());
    const auto run = RunScenario("lock_and_sell_duplicates.script", dir.Path());
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    ASSERT_EQ(run.outputs.size(), 5u);

    const nlohmann::json panel = run.Dump("Canvas/ActionPanel/Panel/Content");
    for (const char* hidden : {"Sell", "Craft", "Lock"})
        EXPECT_FALSE((*ChildNamed(panel, {hidden}))["active"].get<bool>()) << hidden;
    for (const char* shown : {"Inspect", "Use", "Unlock"})
        EXPECT_TRUE((*ChildNamed(panel, {shown}))["active"].get<bool>()) << shown;
    EXPECT_TRUE(run.Dump("Canvas/Pages/Inventory/Scroll/Viewport/Content/4/Locked")["active"].get<bool>())
        << "the cell shows the lock";

    // Four M40, one locked: three go; three M110 and three G22: two of each go. All at 2 G.
    const nlohmann::json box = run.Dump("Canvas/DuplicatesPanel/Box");
    EXPECT_EQ(TextOf(*ChildNamed(box, {"Count"})), "7 duplicates to sell");
    EXPECT_EQ(TextOf(*ChildNamed(box, {"Total"})), "Total: 14.00 G");
    EXPECT_EQ((*ChildNamed(box, {"Rows"}))["components"][1]["totalCount"], 7);
    EXPECT_FALSE(run.Dump("Canvas/DuplicatesPanel")["active"].get<bool>()) << "the panel closes after selling";

    const nlohmann::json save = run.Save();
    const SaveData workshop = testsupport::WorkshopSave();
    EXPECT_EQ(save["gold"].get<double>(), workshop.gold + 7 * 2);
    EXPECT_EQ(save["coin"].get<double>(), workshop.coin);
    EXPECT_EQ(Names(save["itemData"]),
              (std::vector<std::string>{"Sticker \"Bracket Ghost\"", "Charm \"Lucky Tinsel\"", "AKR \"Willow Facet\"",
                                        "M40 \"Hearth Lattice\"", "M110 \"Lantern Runner\"", "G22 \"Lantern Vane\"",
                                        "AKR12 \"Clutch Circuit\"", "M4A1 \"Scrim Rift\"", "Karambit \"Tinsel Thread\"",
                                        "\"Fable\" Case", "\"Fable\" Box"}));
    EXPECT_EQ(save["itemData"][3]["locked"], true);
    for (size_t i = 0; i < save["itemData"].size(); ++i) EXPECT_EQ(save["itemData"][i].contains("locked"), i == 3) << i;
}

TEST(InventoryToolsScenarioTest, ABoughtCaseIsMarkedNewUntilThePlayerHasSeenItEvenAcrossARestart) {
    testsupport::TempDir dir;
    const auto bought = RunScenario("new_mark_bought.script", dir.Path());
    ASSERT_EQ(bought.exitCode, 0) << bought.errors;
    ASSERT_EQ(bought.outputs.size(), 1u);
    const nlohmann::json before = bought.Save();
    ASSERT_EQ(before["itemData"].size(), 1u);
    EXPECT_EQ(before["itemData"][0]["new"], true);

    const auto seen = RunScenario("new_mark_seen.script", dir.Path());
    ASSERT_EQ(seen.exitCode, 0) << seen.errors;
    ASSERT_EQ(seen.outputs.size(), 3u);
    EXPECT_TRUE(seen.Dump("Canvas/Pages/Inventory/Scroll/Viewport/Content/0/New")["active"].get<bool>())
        << "still new after the restart, shown on the page";
    EXPECT_FALSE(seen.Dump("Canvas/Pages/Inventory/Scroll/Viewport/Content/0/New", 1)["active"].get<bool>())
        << "gone once the player has left the page";
    EXPECT_FALSE(seen.Save()["itemData"][0].contains("new"));
}

TEST(InventoryToolsScenarioTest, SellingAnItemWithAStickerAndACharmAsksOnceAndAPlainOneSellsAtOnce) {
    testsupport::TempDir dir;
    testsupport::WriteWorkshopSave(dir.Path());
    const scenariotest::ScenarioRun run = RunScenario("sell_with_stickers.script", dir.Path());
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    ASSERT_EQ(run.outputs.size(), 6u);
    const nlohmann::json warning = run.Dump("Canvas/Market/SaleWarning");
    EXPECT_TRUE(warning["active"].get<bool>()) << "the decorated rifle's Sell asks first";
    EXPECT_EQ(TextOf(*ChildNamed(warning, {"Box", "Text"})), "The stickers and charm go with it");
    const nlohmann::json market = run.Dump("Canvas/Market");
    EXPECT_TRUE(market["active"].get<bool>()) << "Cancel keeps the item on its screen";
    EXPECT_FALSE((*ChildNamed(market, {"SaleWarning"}))["active"].get<bool>());
    EXPECT_FALSE(run.Dump("Canvas/Market/SaleWarning", 1)["active"].get<bool>())
        << "Escape closes the question, not the screen";
    EXPECT_FALSE(run.Dump("Canvas/Market", 1)["active"].get<bool>())
        << "the warning's Sell sold it and closed to the inventory";
    EXPECT_FALSE(run.Dump("Canvas/Market", 2)["active"].get<bool>()) << "a plain weapon sells at the first press";

    const nlohmann::json save = run.Save();
    const std::vector<std::string> names = Names(save["itemData"]);
    EXPECT_EQ(names.size(), testsupport::WorkshopSave().itemData.size() - 2);
    EXPECT_EQ(std::count(names.begin(), names.end(), "AKR \"Willow Facet\""), 0);
    EXPECT_DOUBLE_EQ(save["gold"].get<double>(), 1000 + 40 + 2) << "the rifle's price and the plain M40's";
}
