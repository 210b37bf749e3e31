// A spin always ends on a cell: when the stop ray finds no collider under the marker (the strip
// hidden or rebuilt at the stop), the strip's travel still names the cell that stands there.
#include <gtest/gtest.h>

#include <string>

#include "cases/CaseLogic.h"
#include "cases/SpinItemInfo.h"
#include "cases/StripMarker.h"
#include "catalogue/PlayerData.h"
#include "catalogue/mainDB.h"
#include "inventory/InventoryEngine.h"
#include "platform/core/GameObject.h"
#include "support/RealGameScene.h"

namespace {

TEST(SpinEndsOnACellTest, AStripHiddenAtTheStopStillGrantsTheCellUnderTheMarker) {
    testsupport::RealGameScene game;
    InventoryEngine::instance->CreateCase(mainDB::instance->caseDB_[0].name, false);
    game.Frames();
    game.Tap("Canvas/Pages/Inventory/Scroll/Viewport/Content/0");
    game.Tap("Canvas/ActionPanel/Panel/Content/Open");
    int withoutDrop = 0;
    const platform::Subscription lost =
        CaseLogic::instance->OnSpinEndedWithoutDrop.Subscribe([&withoutDrop] { ++withoutDrop; });
    game.Tap("Canvas/CaseScreen/Open");
    CaseLogic& logic = *CaseLogic::instance;
    ASSERT_TRUE(logic.IsSpinning());
    logic.Skip();  // at rest now; the grant comes with the next frame's stop check

    platform::GameObject& strip = *game.scene.Find("Canvas/CaseScreen/Roulette/Track/Strip");
    const int under = StripMarker::CellUnderMarker(strip.rect.anchoredPosition.x);
    const std::string expected =
        strip.Child(static_cast<size_t>(under))->GetComponent<SpinItemInfo>()->itemInfo.info.name;
    ASSERT_FALSE(expected.empty());
    // Its colliders leave the physics with it: the ray meets nothing.
    game.scene.Find("Canvas/CaseScreen/Roulette")->SetActive(false);
    for (int frame = 0; frame < 60 && logic.IsSpinning(); ++frame) game.Frames();
    game.scene.Find("Canvas/CaseScreen/Roulette")->SetActive(true);

    EXPECT_FALSE(logic.IsSpinning());
    EXPECT_EQ(withoutDrop, 0);
    const auto& entries = PlayerData::instance->saveData.itemData;
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].info.name, expected) << "the drop is the cell the marker stands over";
}

}  // namespace
