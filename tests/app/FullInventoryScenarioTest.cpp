// The inventory's cap at its boundary, through the shop as a player meets it: the purchase that
// fills the save is kept across a restart with every entry before it, and the next one is refused
// before it is paid for, with the notice, and loses nothing.
#include <gtest/gtest.h>

#include <filesystem>

#include "app/ScenarioRunner.h"
#include "catalogue/SaveCodec.h"
#include "catalogue/SaveFile.h"
#include "catalogue/SaveLimits.h"
#include "support/TempDir.h"

namespace {

using scenariotest::RunScenario;
using scenariotest::ScenarioRun;
using scenariotest::TextOf;

// One case short of the cap, each entry as a purchase makes it.
SaveData OneCaseShort() {
    SaveData data;
    data.gold = 100000;
    ItemData owned("\"Scorpion\" Case", mainDBTypes::Collection_::Fable, 0, {}, {}, 0, false);
    owned.type = mainDBTypes::ItemType::Case;
    data.itemData.assign(SaveLimits::MaxEntries - 1, owned);
    return data;
}

TEST(FullInventoryScenarioTest, ThePurchaseThatFillsTheSaveIsKeptAndTheNextIsRefusedWithoutCost) {
    testsupport::TempDir dir;
    SaveFile file(dir / std::string(SaveFile::FileName));
    const SaveData before = OneCaseShort();
    ASSERT_TRUE(file.Save(before));

    const ScenarioRun filling = RunScenario("buy_into_full_inventory.script", dir.Path());
    ASSERT_EQ(filling.exitCode, 0) << filling.errors;
    EXPECT_FALSE(filling.Dump("Canvas/InventoryFullNotice")["active"].get<bool>());
    const LoadResult filled = file.Read();
    ASSERT_EQ(filled.status, LoadStatus::Loaded);
    ASSERT_EQ(filled.data.itemData.size(), SaveLimits::MaxEntries);
    for (size_t i = 0; i + 1 < SaveLimits::MaxEntries; ++i)
        ASSERT_EQ(filled.data.itemData[i], before.itemData[i]) << "entry " << i;
    EXPECT_EQ(filled.data.itemData.back().type, mainDBTypes::ItemType::Case);
    EXPECT_LT(filled.data.gold, before.gold) << "the purchase that fits is paid for";

    const ScenarioRun refused = RunScenario("buy_into_full_inventory.script", dir.Path());
    ASSERT_EQ(refused.exitCode, 0) << refused.errors;
    EXPECT_TRUE(refused.Dump("Canvas/InventoryFullNotice")["active"].get<bool>());
    EXPECT_EQ(TextOf(refused.Dump("Canvas/InventoryFullNotice/Reason")),
              "One save holds at most 100000 items: sell or open some to make room");
    EXPECT_EQ(TextOf(refused.Dump("Canvas/TopBar/Gold/Value")), TextOf(filling.Dump("Canvas/TopBar/Gold/Value")))
        << "a refused purchase costs nothing";
    const LoadResult kept = file.Read();
    ASSERT_EQ(kept.status, LoadStatus::Loaded);
    EXPECT_EQ(kept.data.itemData.size(), SaveLimits::MaxEntries);
    EXPECT_TRUE(kept.data.itemData == filled.data.itemData) << "nothing added and nothing lost";
    EXPECT_EQ(kept.data.gold, filled.data.gold);
}

}  // namespace
