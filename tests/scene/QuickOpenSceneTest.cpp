// The quick-open controls on the real scene: a tap on the strip or on the skip control ends the spin
// at once, the fast-spins switch of the settings page is remembered and hurries the next spin, and
// the open-several controls offer what the copies owned allow.
#include <gtest/gtest.h>

#include <string>

#include "cases/CaseLogic.h"
#include "cases/SpinSpeed.h"
#include "catalogue/PlayerData.h"
#include "catalogue/mainDB.h"
#include "inventory/InventoryEngine.h"
#include "platform/core/GameObject.h"
#include "support/RealGameScene.h"

namespace {

class QuickOpenSceneTest : public ::testing::Test {
protected:
    // Owns `copies` of the first case and opens the case screen on it.
    void OpenOwnedCase(int copies) {
        for (int i = 0; i < copies; ++i)
            InventoryEngine::instance->CreateCase(mainDB::instance->caseDB_[0].name, false);
        game.Frames();
        game.Tap("Canvas/Pages/Inventory/Scroll/Viewport/Content/0");
        game.Tap("Canvas/ActionPanel/Panel/Content/Open");
        game.Frames();
    }
    int FramesToGrant() {
        int frames = 0;
        for (; frames < 60 * 20 && CaseLogic::instance->IsSpinning(); ++frames) game.Frames();
        return frames;
    }
    bool Shown(const std::string& path) {
        const platform::GameObject* object = game.scene.Find(path);
        return object && object->IsActiveInHierarchy();
    }

    testsupport::RealGameScene game;
};

TEST_F(QuickOpenSceneTest, ATapOnTheStripOrOnSkipEndsTheSpinAtOnce) {
    for (const char* control : {"Canvas/CaseScreen/Shield/StripSkip", "Canvas/CaseScreen/Shield/Skip"}) {
        SCOPED_TRACE(control);
        // Removes the item won in the previous pass, so the new case takes cell 0 and the size
        // check below counts this pass alone.
        PlayerData::instance->saveData.itemData.clear();
        OpenOwnedCase(1);
        EXPECT_FALSE(Shown("Canvas/CaseScreen/Shield/Skip")) << "no skip control at rest";
        game.Tap("Canvas/CaseScreen/Open");
        ASSERT_TRUE(CaseLogic::instance->IsSpinning());
        EXPECT_TRUE(Shown("Canvas/CaseScreen/Shield/Skip"));
        EXPECT_FALSE(Shown("Canvas/CaseScreen/Shield/SkipAll")) << "skip all belongs to a row";
        game.Tap(control);
        EXPECT_FALSE(CaseLogic::instance->IsSpinning());
        // The case is used up and its drop added, 1 - 1 + 1 = 1, so it takes the type check to
        // tell the drop from an unopened case.
        ASSERT_EQ(PlayerData::instance->saveData.itemData.size(), 1u);
        EXPECT_NE(PlayerData::instance->saveData.itemData[0].type, mainDBTypes::ItemType::Case);
        game.Tap("Canvas/Overview/Close");
    }
}

TEST_F(QuickOpenSceneTest, TheFastSpinsSwitchIsRememberedAndHurriesTheNextSpin) {
    // One copy for each of the two timed spins.
    OpenOwnedCase(2);
    game.Tap("Canvas/CaseScreen/Open");
    const int normal = FramesToGrant();
    game.Tap("Canvas/Overview/Close");

    game.Tap("Canvas/TabBar/Settings");
    game.Tap("Canvas/Pages/Settings/Card/FastSpins");
    EXPECT_TRUE(SpinSpeed::IsFast(game.services.prefs));
    EXPECT_TRUE(Shown("Canvas/Pages/Settings/Card/FastSpins/Check"));
    game.Tap("Canvas/TabBar/Inventory");
    game.Tap("Canvas/Pages/Inventory/Scroll/Viewport/Content/0");
    game.Tap("Canvas/ActionPanel/Panel/Content/Open");
    game.Tap("Canvas/CaseScreen/Open");
    const int fast = FramesToGrant();
    // The floor of 240 steps shows that the normal spin ran at length; with a normal spin of 300,
    // say, the fast one has to finish in under 150.
    EXPECT_GT(normal, 4 * 60);
    EXPECT_LT(fast, normal / 2);

    game.Tap("Canvas/Overview/Close");
    game.Tap("Canvas/TabBar/Settings");
    game.Tap("Canvas/Pages/Settings/Card/FastSpins");
    EXPECT_FALSE(SpinSpeed::IsFast(game.services.prefs));
    EXPECT_FALSE(Shown("Canvas/Pages/Settings/Card/FastSpins/Check"));
}

TEST_F(QuickOpenSceneTest, TheOpenSeveralControlsFollowTheCopiesOwned) {
    OpenOwnedCase(1);
    EXPECT_FALSE(Shown("Canvas/CaseScreen/OpenSeveral")) << "one copy opens with the open control";
    game.Tap("Canvas/CaseScreen/Close");
    // The copy from the first screen was not opened, so twelve are owned now.
    OpenOwnedCase(11);
    ASSERT_TRUE(Shown("Canvas/CaseScreen/OpenSeveral"));
    for (const char* slot : {"0", "1", "2"})
        EXPECT_TRUE(Shown(std::string("Canvas/CaseScreen/OpenSeveral/") + slot)) << slot;
    game.Tap("Canvas/CaseScreen/OpenSeveral/2");
    EXPECT_FALSE(Shown("Canvas/CaseScreen/OpenSeveral")) << "hidden while the row runs";
    EXPECT_TRUE(Shown("Canvas/CaseScreen/Shield/SkipAll"));
    game.Tap("Canvas/CaseScreen/Shield/SkipAll");
    game.Frames(10);
    EXPECT_FALSE(CaseLogic::instance->IsSpinning());
    EXPECT_TRUE(Shown("Canvas/CaseScreen/Summary"));
    int cases = 0;
    for (const ItemData& entry : PlayerData::instance->saveData.itemData)
        cases += entry.type == mainDBTypes::ItemType::Case ? 1 : 0;
    // Slot 2 opens ten: 1 + 11 - 10 = 2. The drops are in the same list, hence the count by type.
    EXPECT_EQ(cases, 2) << "one copy from the first screen and one left over from eleven";

    // However the screen closes, it opens next time without the old summary.
    CaseLogic::instance->CloseCasino();
    game.Frames();
    CaseLogic::instance->OpenCasinoInStore(mainDB::instance->caseDB_[0].name);
    game.Frames();
    EXPECT_TRUE(Shown("Canvas/CaseScreen"));
    EXPECT_FALSE(Shown("Canvas/CaseScreen/Summary"));
}

}  // namespace
