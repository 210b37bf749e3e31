#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "cases/CaseLogic.h"
#include "catalogue/PlayerData.h"
#include "catalogue/mainDB.h"
#include "inventory/InventoryEngine.h"
#include "market/MarketPrice.h"
#include "market/OfferTable.h"
#include "market/StoreEngine.h"
#include "minigames/bomb/GameTwoLogic.h"
#include "minigames/range/GameOneLogic.h"
#include "overview/ItemOverview.h"
#include "platform/core/GameObject.h"
#include "platform/image/SpriteRegistry.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"
#include "support/RealGameScene.h"
#include "ui/Closable.h"
#include "ui/EscapeToClose.h"

namespace {

// Controls the game shows before the work that finishes them has landed. Keep this list short: every
// entry is a picture the player sees missing or a control that does nothing.
const std::vector<std::pair<std::string, std::string>> UndrawnSprites = {};
const std::vector<std::string> UnwiredButtons = {};

// Controls the game wires when it fills them: an offer row when the market screen shows it, a grid
// cell when it is bound to an entry (the template itself is only ever copied).
bool WiredWhenFilled(const platform::GameObject& object, const std::string& path) {
    if (path == "Canvas/Pages/Shop/Market/Scroll/CellTemplate") return true;
    return path.starts_with("Canvas/Market/Offers/") && !object.IsActiveInHierarchy();
}

template <class List, class Entry>
bool Listed(const List& list, const Entry& entry) {
    return std::find(list.begin(), list.end(), entry) != list.end();
}

// The exceptions met so far, so one that nothing needs any more is noticed and taken off.
struct ExceptionsMet {
    std::vector<std::pair<std::string, std::string>> sprites;
    std::vector<std::string> buttons;
};

// Every image's picture name and every button's listeners, over the whole tree, shown or not.
void CollectFaults(const platform::GameObject& object, std::vector<std::string>& faults, ExceptionsMet& met) {
    const std::string path = object.Path();
    for (const platform::Image* image : object.GetComponents<platform::Image>()) {
        const std::string& name = image->sprite.name;
        if (name.empty() || platform::SpriteRegistry::Current().Find(name)) continue;
        if (Listed(UndrawnSprites, std::pair(path, name)))
            met.sprites.emplace_back(path, name);
        else
            faults.push_back(path + ": nothing draws \"" + name + "\"");
    }
    for (const platform::Button* button : object.GetComponents<platform::Button>()) {
        if (button->onClick.ListenerCount() > 0 || WiredWhenFilled(object, path)) continue;
        if (Listed(UnwiredButtons, path))
            met.buttons.push_back(path);
        else
            faults.push_back(path + ": a button nothing listens to");
    }
    for (size_t i = 0; i < object.ChildCount(); ++i) CollectFaults(*object.Child(i), faults, met);
}

class SceneWiringTest : public ::testing::Test {
protected:
    std::vector<std::string> Faults() {
        std::vector<std::string> faults;
        CollectFaults(game.scene.Root(), faults, met);
        return faults;
    }
    // The first catalogue case of each type, shown on the case screen as a shop tile shows it.
    void ShowEachCaseType() {
        std::vector<mainDBTypes::CaseType> shown;
        for (const auto& caseInfo : mainDB::instance->caseDB_) {
            if (Listed(shown, caseInfo.caseType)) continue;
            shown.push_back(caseInfo.caseType);
            CaseLogic::instance->OpenCasinoInStore(caseInfo.name);
            game.Frames(2);
            for (const std::string& fault : Faults()) ADD_FAILURE() << caseInfo.name << " shown: " << fault;
            CaseLogic::instance->CloseCasino();
            game.Frames();
        }
        EXPECT_GE(shown.size(), 2u) << "cases and boxes at least";
    }

    testsupport::RealGameScene game;
    ExceptionsMet met;
};

}  // namespace

TEST_F(SceneWiringTest, EveryPictureIsDrawnAndEveryButtonWiredInEachStateOfTheScreens) {
    for (const std::string& fault : Faults()) ADD_FAILURE() << "built: " << fault;

    InventoryEngine& inventory = *InventoryEngine::instance;
    inventory.CreateCase(mainDB::instance->caseDB_[0].name, false);
    const auto& item = mainDB::instance->mainDB_[0].collection[0];
    inventory.CreateItem(item, -1, std::nullopt, false, std::nullopt, 0, false);
    game.Frames(2);
    for (const std::string& fault : Faults()) ADD_FAILURE() << "inventory filled: " << fault;

    ShowEachCaseType();

    StoreEngine::instance->OpenMarketFromTrading(StoreEngine::instance->allItems.front().itemInfo);
    game.Frames(2);
    for (const std::string& fault : Faults()) ADD_FAILURE() << "market shown: " << fault;
    StoreEngine::instance->CloseMarketToInventory();

    // A sticker's fitting: the weapon list with the bar showing the sticker, then the overview.
    const auto& records =
        mainDB::instance->mainDB_[static_cast<size_t>(mainDBTypes::Collection_::Competitive)].collection;
    const auto sticker = std::find_if(records.begin(), records.end(),
                                      [](const auto& record) { return record.type == mainDBTypes::Type::Sticker; });
    ASSERT_NE(sticker, records.end());
    inventory.CreateItem(*sticker, -1, std::nullopt, false, std::nullopt, 0, false);
    game.Frames(2);
    game.Tap("Canvas/Pages/Inventory/Scroll/Viewport/Content/2");
    game.Tap("Canvas/ActionPanel/Panel/Content/Sticker");
    game.Frames(2);
    for (const std::string& fault : Faults()) ADD_FAILURE() << "weapons for a sticker shown: " << fault;
    game.Tap("Canvas/Pages/Inventory/SelectScroll/Viewport/Content/0");
    game.Frames(2);
    for (const std::string& fault : Faults()) ADD_FAILURE() << "sticker fitting shown: " << fault;
    ItemOverview::instance->CloseOverview();

    // A second copy of the item, and the confirmation before selling it.
    inventory.CreateItem(item, -1, std::nullopt, false, std::nullopt, 0, false);
    game.Frames(2);
    game.Tap("Canvas/Pages/Inventory/Toolbar/SellDuplicates");
    game.Frames(2);
    EXPECT_TRUE(game.scene.Find("Canvas/DuplicatesPanel/Box/Rows/Viewport/Content/0")) << "the copy is listed";
    for (const std::string& fault : Faults()) ADD_FAILURE() << "duplicates listed: " << fault;
    game.Tap("Canvas/DuplicatesPanel/Box/Cancel");

    ItemInfo::Info info;
    info.name = item.name;
    ItemOverview::instance->OpenOverview(info, 5);
    game.Frames(2);
    for (const std::string& fault : Faults()) ADD_FAILURE() << "overview shown: " << fault;

    for (const char* screen : {"Canvas/Casino", "Canvas/Casino/Odds", "Canvas/Clicker"}) {
        game.scene.Find(screen)->SetActive(true);
        game.Frames(2);
        for (const std::string& fault : Faults()) ADD_FAILURE() << screen << " shown: " << fault;
    }

    for (const char* maps : {"Canvas/ShootingRangeMaps", "Canvas/BombCodeMaps"}) {
        game.scene.Find(maps)->SetActive(true);
        game.Frames(2);
        for (const std::string& fault : Faults()) ADD_FAILURE() << maps << " shown: " << fault;
    }
    auto& range = *game.scene.Find("Canvas/ShootingRange")->GetComponent<GameOneLogic>();
    auto& bomb = *game.scene.Find("Canvas/BombCode")->GetComponent<GameTwoLogic>();
    for (const int selected : {-1, 1}) {  // the standard weapon, then the item made above
        PlayerData::instance->saveData.selectedWeapon = selected;
        for (int map = 0; map < 2; ++map) {
            range.StartGame(map);
            EXPECT_EQ(range.mainObj->IsActiveSelf(), selected == 1) << "the skin is in hand exactly when chosen";
            game.Frames(100);  // every target slot has been up
            for (const std::string& fault : Faults()) ADD_FAILURE() << "range on map " << map << ": " << fault;
            range.ExitGame();
        }
    }
    for (int map = 0; map < 2; ++map) {
        bomb.StartGame(map);
        game.Frames(2);
        for (const std::string& fault : Faults()) ADD_FAILURE() << "bomb code on map " << map << ": " << fault;
        bomb.ExitGame();
    }

    for (const auto& [path, name] : UndrawnSprites)
        EXPECT_TRUE(Listed(met.sprites, std::pair(path, name))) << path << " draws \"" << name << "\" now: unlist it";
    for (const std::string& path : UnwiredButtons)
        EXPECT_TRUE(Listed(met.buttons, path)) << path << " is wired now: unlist it";
}

TEST_F(SceneWiringTest, EscapeSkipsASpinningCaseScreenToItsDropAndClosesTheTopmostPanelFirst) {
    auto* escape = game.scene.Find("Canvas")->GetComponent<EscapeToClose>();
    ASSERT_NE(escape, nullptr);
    EXPECT_EQ(escape->TopPanel(), nullptr) << "nothing is open on the first page";

    InventoryEngine::instance->CreateCase(mainDB::instance->caseDB_[0].name, false);
    game.Frames();
    game.Tap("Canvas/Pages/Inventory/Scroll/Viewport/Content/0");
    EXPECT_EQ(&escape->TopPanel()->Object(), game.scene.Find("Canvas/ActionPanel"));
    game.Tap("Canvas/ActionPanel/Panel/Content/Open");
    platform::GameObject& caseScreen = *game.scene.Find("Canvas/CaseScreen");
    ASSERT_TRUE(caseScreen.IsActiveSelf());
    EXPECT_EQ(&escape->TopPanel()->Object(), &caseScreen);
    game.PressKey("Space");
    ASSERT_TRUE(CaseLogic::instance->IsSpinning()) << "Space presses the open control";
    EXPECT_FALSE(escape->CloseTopPanel()) << "a spinning strip is not abandoned";

    game.PressKey("Escape");
    // The strip ran to its rest within that frame and the case became its drop, which closed the
    // screen and showed the overview; that one Escape closed nothing else.
    EXPECT_FALSE(CaseLogic::instance->IsSpinning());
    EXPECT_FALSE(caseScreen.IsActiveSelf());
    ASSERT_EQ(PlayerData::instance->saveData.itemData.size(), 1u);
    EXPECT_NE(PlayerData::instance->saveData.itemData[0].type, mainDBTypes::ItemType::Case);
    std::vector<std::string> closed;
    while (Closable* top = escape->TopPanel()) {
        closed.push_back(top->Object().Name());
        game.PressKey("Escape");
        game.Frames(30);
        ASSERT_LT(closed.size(), 5u) << "Escape keeps finding " << top->Object().Path();
    }
    EXPECT_EQ(closed, (std::vector<std::string>{"Overview"}));
}

namespace {

const platform::Text& LabelAt(platform::Scene& scene, const std::string& path) {
    const platform::GameObject* object = scene.Find(path);
    EXPECT_NE(object, nullptr) << path;
    static const platform::Text none;
    const auto* text = object ? object->GetComponent<platform::Text>() : nullptr;
    return text ? *text : none;
}

std::string PictureAt(platform::Scene& scene, const std::string& path) {
    const platform::GameObject* object = scene.Find(path);
    const auto* image = object ? object->GetComponent<platform::Image>() : nullptr;
    EXPECT_NE(image, nullptr) << path;
    return image ? image->sprite.name : "";
}

}  // namespace

// The market's rules fill the objects the scene built; each must land where the player reads it,
// whatever order a builder makes its children in.
TEST_F(SceneWiringTest, TheMarketScreensShowWhatTheirRulesChoseWhereThePlayerLooks) {
    StoreEngine& store = *StoreEngine::instance;
    const auto stattrack = std::find_if(store.allItems.begin(), store.allItems.end(),
                                        [](const StoreItem& offer) { return offer.itemInfo.info.stattrack; });
    ASSERT_NE(stattrack, store.allItems.end()) << "the trading place holds a StatTrack offer";
    store.OpenMarketFromTrading(stattrack->itemInfo);
    game.Frames(2);
    platform::Scene& scene = game.scene;
    EXPECT_EQ(PictureAt(scene, "Canvas/Market/Item/Icon"), store.MarketItem().icon.name);
    EXPECT_EQ(LabelAt(scene, "Canvas/Market/Item/NameBar/Name").text, store.MarketItem().name);
    EXPECT_EQ(scene.Find("Canvas/Market/Item/NameBar")->GetComponent<platform::Image>()->color,
              mainDB::instance->RarityColorOf(store.MarketItem().rarity));
    EXPECT_EQ(LabelAt(scene, "Canvas/Market/Item/Collection/Name").text,
              ItemOverview::ComposeCollectionLabel(stattrack->itemInfo.info.collection));
    EXPECT_EQ(PictureAt(scene, "Canvas/Market/Item/Collection/Icon"),
              mainDB::instance->CollectionAt(stattrack->itemInfo.info.collection)->collectionIcon.name);
    EXPECT_TRUE(scene.Find("Canvas/Market/Item/Badges/StatTrack")->IsActiveSelf());
    EXPECT_EQ(scene.Find("Canvas/Market/Item/Badges/Pattern")->IsActiveSelf(), stattrack->itemInfo.info.pattern != 0);
    EXPECT_FALSE(scene.Find("Canvas/Market/Item/Badges/InUse")->IsActiveSelf());
    for (int row = 0; row < OfferRowCount; ++row) {
        const std::string path = "Canvas/Market/Offers/" + std::to_string(row);
        const std::optional<double> price = store.OfferPrice(static_cast<size_t>(row));
        EXPECT_EQ(scene.Find(path)->IsActiveSelf(), price.has_value()) << path;
        if (!price) continue;
        EXPECT_EQ(LabelAt(scene, path + "/Price").text, FormatMarketPrice(*price)) << path;
        EXPECT_NE(LabelAt(scene, path + "/Name").text.find(store.MarketItem().name), std::string::npos) << path;
        EXPECT_EQ(LabelAt(scene, path + "/Buy/Label").text, "Buy") << path;
    }
    store.CloseMarketToInventory();

    for (const auto& caseInfo : {mainDB::instance->caseDB_.front(), mainDB::instance->caseDB_.back()}) {
        store.OpenCasePurchasePanel(caseInfo.name);
        game.Frames();
        EXPECT_EQ(PictureAt(scene, "Canvas/PurchasePanel/Box/Content/Icon"), caseInfo.icon.name);
        EXPECT_EQ(LabelAt(scene, "Canvas/PurchasePanel/Box/Content/Tint/Name").text, caseInfo.name);
        store.ClosePurchasePanel();
    }
}

namespace {

// What a player can press on the shown part of the tree, and what its controls say: a control
// whose listener started after the event it waits for reads differently when its panel opens late.
void CollectControls(const platform::GameObject& object, std::map<std::string, std::string>& controls) {
    if (!object.IsActiveInHierarchy()) return;
    if (const auto* button = object.GetComponent<platform::Button>()) {
        std::string reading = button->IsInteractable() ? "usable" : "disabled";
        if (const platform::GameObject* label = object.ChildNamed("Label"))
            if (const auto* text = label->GetComponent<platform::Text>()) reading += ", \"" + text->text + "\"";
        controls[object.Path()] = reading;
    }
    for (size_t i = 0; i < object.ChildCount(); ++i) CollectControls(*object.Child(i), controls);
}

// The canvas's screens and panels that are closed when the game starts.
std::vector<platform::GameObject*> ClosedAtStart(platform::Scene& scene) {
    std::vector<platform::GameObject*> closed;
    platform::GameObject& canvas = *scene.Find("Canvas");
    for (size_t i = 0; i < canvas.ChildCount(); ++i)
        if (!canvas.Child(i)->IsActiveSelf()) closed.push_back(canvas.Child(i));
    return closed;
}

std::map<std::string, std::string> ControlsOf(const std::vector<platform::GameObject*>& panels) {
    std::map<std::string, std::string> controls;
    for (const platform::GameObject* panel : panels) CollectControls(*panel, controls);
    return controls;
}

// As the game's own loop runs: the services (the ad network above all) follow the scene's time.
void RunSeconds(testsupport::RealGameScene& game, int seconds) {
    for (int frame = 0; frame < seconds * 60; ++frame) {
        game.Frames();
        game.services.Update(game.scene.Time());
    }
}

}  // namespace

// Every closed panel is opened once at the start and, in a second game, only after ten seconds,
// as a player meets it; by then both must show the same controls in the same states.
TEST(SceneWiringLateTest, EveryPanelOpenedLateShowsItsControlsAsOneOpenedAtOnce) {
    std::map<std::string, std::string> atOnce, late;
    {
        testsupport::RealGameScene game;
        const std::vector<platform::GameObject*> panels = ClosedAtStart(game.scene);
        ASSERT_FALSE(panels.empty());
        for (platform::GameObject* panel : panels) panel->SetActive(true);
        RunSeconds(game, 10);
        atOnce = ControlsOf(panels);
    }
    {
        testsupport::RealGameScene game;
        const std::vector<platform::GameObject*> panels = ClosedAtStart(game.scene);
        RunSeconds(game, 10);
        for (platform::GameObject* panel : panels) panel->SetActive(true);
        game.Frames(2);
        late = ControlsOf(panels);
    }
    EXPECT_GT(atOnce.size(), 20u) << "the panels' controls are read";
    for (const auto& [path, reading] : atOnce) {
        const auto found = late.find(path);
        if (found == late.end())
            ADD_FAILURE() << path << " shows when opened at once (" << reading << ") but not when opened late";
        else
            EXPECT_EQ(found->second, reading) << path << ": opened late, then opened at once";
    }
    for (const auto& [path, reading] : late)
        EXPECT_TRUE(atOnce.contains(path)) << path << " shows only when opened late (" << reading << ")";
}
