#include <gtest/gtest.h>

#include <map>
#include <string>

#include "catalogue/AccountEngine.h"
#include "catalogue/mainDB.h"
#include "inventory/InitInventory.h"
#include "inventory/InventoryEngine.h"
#include "market/Filter.h"
#include "market/StoreEngine.h"
#include "overview/ItemOverview.h"
#include "platform/core/Scene.h"
#include "platform/physics/Rigidbody3D.h"
#include "platform/services/Services.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/PointerInput.h"
#include "platform/widgets/RecyclingListView.h"
#include "platform/widgets/Text.h"
#include "support/RealGameScene.h"
#include "ui/SwitchPages.h"

namespace {

// scene is only a shorthand for the scene inside game, so game has to be declared first.
struct GameSceneTest : ::testing::Test {
    testsupport::RealGameScene game;
    platform::Scene& scene = game.scene;
};

}  // namespace

TEST_F(GameSceneTest, EveryControlOfTheAccountAndOfferPanelsIsWired) {
    for (const char* path : {"Canvas/Pages/Account/Progress/Community", "Canvas/Pages/Account/Progress/Channel",
                             "Canvas/Pages/Account/Progress/Rate", "Canvas/Pages/Account/Profile/ChangeAvatar",
                             "Canvas/Pages/Account/AvatarChanger/Box/Close", "Canvas/OfferPanel/Box/Close",
                             "Canvas/TabBar/Inventory", "Canvas/TabBar/Account"}) {
        platform::GameObject* object = scene.Find(path);
        ASSERT_NE(object, nullptr) << path;
        auto* button = object->GetComponent<platform::Button>();
        ASSERT_NE(button, nullptr) << path;
        // Proves that something listens to the click, not what it does; a button without a
        // listener would look right on screen and do nothing.
        EXPECT_GE(button->onClick.ListenerCount(), 1u) << path;
    }
    const platform::GameObject* picker = scene.Find("Canvas/Pages/Account/AvatarChanger/Box/Avatars");
    ASSERT_NE(picker, nullptr);
    // One child per avatar of the catalogue, so a new avatar needs no change here.
    EXPECT_EQ(picker->ChildCount(), mainDB::instance->avatars.size());
}

TEST_F(GameSceneTest, ManagersAreRegisteredAndTheCatalogueIsLoaded) {
    ASSERT_NE(mainDB::instance, nullptr);
    EXPECT_EQ(mainDB::instance->mainDB_.size(), 35u);
    EXPECT_NE(AccountEngine::instance, nullptr);
    ASSERT_NE(InventoryEngine::instance, nullptr);
    auto* list = InventoryEngine::instance->scroll->GetComponent<platform::RecyclingListView>();
    ASSERT_NE(list, nullptr);
    auto* source = InventoryEngine::instance->scroll->GetComponent<InitInventory>();
    // One InitInventory component on the scroll object serves as both sources. If the two pointers
    // differed, the cells and the row count could come from different objects.
    EXPECT_EQ(list->cellSource, source);
    EXPECT_EQ(list->dataSource, source);
    EXPECT_EQ(AccountEngine::instance->gold->text, "0.00");
    EXPECT_FALSE(scene.Find("Canvas/OfferPanel")->IsActiveSelf());
}

TEST_F(GameSceneTest, BoughtCasesAndItemsAppearAsNamedCellsInTheInventory) {
    InventoryEngine& inventory = *InventoryEngine::instance;
    // The case is created first and so must be row 0, with the item as row 1.
    inventory.CreateCase("\"Fable\" Case", false);
    inventory.CreateItem(mainDB::instance->mainDB_[0].collection[0], -1, std::nullopt, false, std::nullopt, 0, false);
    scene.Frame(1.0 / 60);
    auto* list = inventory.scroll->GetComponent<platform::RecyclingListView>();
    EXPECT_EQ(list->TotalCount(), 2);
    ASSERT_NE(list->CellAt(1), nullptr);
    // A cell's name is its row number counted from zero.
    EXPECT_EQ(list->CellAt(0)->Name(), "0");
    EXPECT_EQ(list->CellAt(1)->Name(), "1");
    // Goes from the cell back to the save entry, which shows that the cell on screen and the data
    // behind it belong together.
    ASSERT_NE(inventory.GetItemData(list->CellAt(0)), nullptr);
    EXPECT_EQ(inventory.GetItemData(list->CellAt(0))->info.name, "\"Fable\" Case");
}

TEST_F(GameSceneTest, TheOverviewsModelTurnsOnItsOwnAndUnderADragAcrossTheStage) {
    ItemOverview& overview = *ItemOverview::instance;
    ItemInfo::Info info;
    info.name = mainDB::instance->mainDB_[0].collection[0].name;
    overview.OpenOverview(info, 5);
    platform::GameObject& stage = *scene.Find("Canvas/Overview/ModelView");
    // Reference carries the physics body and Holder the model on show. Speed is therefore read
    // from the first and the visible rotation from the second.
    const platform::GameObject& reference = *stage.Find("Reference");
    const platform::GameObject& holder = *stage.Find("Holder");
    auto* body = reference.GetComponent<platform::Rigidbody3D>();
    ASSERT_NE(body, nullptr);
    // Twenty frames are a third of a second, after which the start-up spin must still be faster
    // than 1 in the negative direction about y.
    for (int frame = 0; frame < 20; ++frame) scene.Frame(1.0 / 60);
    EXPECT_LT(body->AngularVelocity().y, -1.0f) << "the start-up spin";
    const glm::quat shown = holder.localRotation;
    scene.Frame(1.0 / 60);
    EXPECT_NE(holder.localRotation, shown) << "the model follows the turning reference";
    // Taken right before the drag, because the speed changes from frame to frame. If it is -3
    // here, it must be above -2 after the drag.
    const float before = body->AngularVelocity().y;
    auto* input = scene.GetSystem<platform::PointerInput>();
    // Moves 400 to the left and not at all vertically; the result is read 12 frames, or 0.2
    // seconds, later.
    const platform::InputResult dragged = input->DragObject(stage, -400, 0);
    ASSERT_TRUE(dragged) << dragged.reason << " hit " << (dragged.hit ? dragged.hit->Path() : "nothing");
    for (int frame = 0; frame < 12; ++frame) scene.Frame(1.0 / 60);
    // A drag to the left turns the model the other way about its vertical axis, more than drag slows it.
    EXPECT_GT(body->AngularVelocity().y, before + 1.0f);
}

TEST_F(GameSceneTest, LeavingAShopSectionClosesTheMarketScreenAndTheFilterPanel) {
    platform::GameObject* bar = scene.Find("Canvas/Pages/Shop/Sections");
    ASSERT_NE(bar, nullptr);
    auto* sections = bar->GetComponent<SwitchPages>();
    ASSERT_NE(sections, nullptr);
    ASSERT_NE(StoreEngine::instance, nullptr);
    ASSERT_NE(Filter::instance, nullptr);
    // Switches to section 1 and back to 0. Both panels are opened again before each switch, so
    // each direction has to close them itself.
    for (int section : {1, 0}) {
        StoreEngine::instance->market->SetActive(true);
        Filter::instance->filterMain->SetActive(true);
        sections->Switch(section);
        EXPECT_FALSE(StoreEngine::instance->market->IsActiveSelf()) << section;
        EXPECT_FALSE(Filter::instance->filterMain->IsActiveSelf()) << section;
    }
}

TEST_F(GameSceneTest, FilterChipsKeepTheEnumeratorAsTheirNameAndReadTheCollectionsNameInWords) {
    const platform::GameObject* chips = scene.Find("Canvas/Filter/Box/Collection");
    ASSERT_NE(chips, nullptr);
    ASSERT_GT(chips->ChildCount(), 0u);
    std::map<std::string, std::string> shown;
    for (size_t i = 0; i < chips->ChildCount(); ++i) {
        const platform::GameObject& chip = *chips->Child(i);
        const platform::GameObject* label = chip.Find("Label");
        ASSERT_NE(label, nullptr) << chip.Name();
        shown[chip.Name()] = label->GetComponent<platform::Text>()->text;
    }
    const std::pair<const char*, const char*> expected[] = {{"Collection__2Years", "2 Years"},
                                                            {"Collection_Halloween2019", "Halloween 2019"},
                                                            {"Collection_NewYear2021", "New Year 2021"},
                                                            {"Collection_HotWinterParty2023", "Hot Winter Party 2023"},
                                                            {"Collection_ProjectPandora", "Project Pandora"}};
    for (const auto& [name, text] : expected) {
        ASSERT_TRUE(shown.contains(name)) << name;
        EXPECT_EQ(shown[name], text) << name;
    }
}

TEST_F(GameSceneTest, ACaseTileScrolledUnderTheSectionSwitchIsHiddenByItsBar) {
    game.Tap("Canvas/TabBar/Shop");
    platform::GameObject* page = scene.Find("Canvas/Pages/Shop");
    platform::GameObject* bar = scene.Find("Canvas/Pages/Shop/Sections");
    platform::GameObject* tile = scene.Find("Canvas/Pages/Shop/Cases/Case0");
    ASSERT_TRUE(page && bar && tile);
    auto* input = scene.GetSystem<platform::PointerInput>();
    ASSERT_TRUE(input->WheelOver(*page, -1));
    game.Frames(60);
    const platform::Rect barRect = bar->WorldRect();
    const platform::Rect tileRect = tile->WorldRect();
    const glm::vec2 point{tileRect.Center().x, barRect.Center().y};
    ASSERT_TRUE(tileRect.Contains(point)) << "the first row lies under the bar";
    const platform::GameObject* hit = input->HitTestCanvas(point);
    while (hit && hit != bar) hit = hit->Parent();
    EXPECT_EQ(hit, bar) << "the bar, not the tile beneath it, is what the player sees and presses";
}
