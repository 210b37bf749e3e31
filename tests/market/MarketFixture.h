#pragma once
// A small game scene with the market controller wired to a hand-built market screen (item tile,
// collection panel, twenty offer rows, the two control groups), the inventory, the currency gate and
// the general interstitial, whose requests show in the log as "Interstitial is not ready yet".
#include <gtest/gtest.h>

#include <string>

#include "ads/yads_inter.h"
#include "catalogue/AccountEngine.h"
#include "inventory/InventoryEngine.h"
#include "market/OfferTable.h"
#include "market/StoreEngine.h"
#include "platform/core/Log.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"
#include "support/GameTestScene.h"
#include "support/TempDir.h"

namespace testsupport {

class MarketFixture : public ::testing::Test {
protected:
    void SetUp() override {
        account = &game.managers->AddComponent<AccountEngine>();
        inventory = &game.managers->AddComponent<InventoryEngine>();
        store = &game.managers->AddComponent<StoreEngine>();
        game.managers->AddComponent<yads_inter>();
        inventory->inventory = &game.scene.CreateObject("Inventory");
        BuildMarketScreen();
        BeforeLoad();
        game.Load();
        game.Frames(1);
        // Assigned after the load and hidden, so a test can tell from its active flag whether the
        // currency offer was opened.
        account->adPanel = &game.scene.CreateObject("OfferPanel");
        account->adPanel->SetActive(false);
        // Comes last, so that an interstitial request logged while loading cannot make
        // InterstitialAsked true before the test has done anything.
        platform::Log::ClearRecent();
    }

    // Where a test adds its own components before the creation hooks run.
    virtual void BeforeLoad() {}

    platform::Text& AddText(platform::GameObject& parent, const std::string& name) {
        return parent.AddChild(name).AddComponent<platform::Text>();
    }

    void BuildMarketScreen() {
        platform::GameObject& screen = game.scene.CreateObject("Market");
        store->market = &screen;
        platform::GameObject& tile = screen.AddChild("Item");
        StoreEngine::ItemTile& parts = store->itemTile;
        parts.icon = &tile.AddChild("Icon").AddComponent<platform::Image>();
        platform::GameObject& tint = tile.AddChild("Tint");
        parts.nameBar = &tint.AddComponent<platform::Image>();
        parts.name = &AddText(tint, "Name");
        platform::GameObject& badges = tile.AddChild("Badges");
        parts.patternBadge = &badges.AddChild("Pattern");
        parts.statTrackBadge = &badges.AddChild("StatTrack");
        parts.inUseBadge = &badges.AddChild("Other");
        platform::GameObject& collection = screen.AddChild("Collection");
        parts.collectionIcon = &collection.AddChild("Icon").AddComponent<platform::Image>();
        parts.collectionName = &AddText(collection, "Name");
        store->mainName = &AddText(screen, "Title");
        store->itemPrice = &AddText(screen, "ItemPrice");
        store->itemPrice->text = "untouched";
        platform::GameObject& rows = screen.AddChild("Offers");
        for (int i = 0; i < OfferRowCount; ++i) {
            StoreEngine::OfferRow& offer = store->offerRows.emplace_back();
            offer.row = &rows.AddChild(std::to_string(i));
            platform::GameObject& buy = offer.row->AddChild("Buy");
            offer.buy = &buy.AddComponent<platform::Button>();
            offer.buyCaption = &AddText(buy, "Label");
            offer.name = &AddText(*offer.row, "Name");
            offer.price = &AddText(*offer.row, "Price");
        }
        store->inventoryItemButtons = &screen.AddChild("Sell");
        store->marketItemButtons = &screen.AddChild("Inspect");
        screen.SetActive(false);
    }

    // Appends an owned copy of the catalogue item and selects its cell, as the action panel does.
    void Own(const std::string& name, double price, bool stattrack = false) {
        const auto& record = game.catalogue->FindItem(0, name);
        inventory->CreateItem(record, price, std::nullopt, false, std::nullopt, 0, stattrack);
        // The new entry is the last one, and its index becomes the cell's name: the first item
        // owned gets a cell called "0". CreateItem must have added an entry, since on an empty
        // list this subtraction would wrap around.
        const size_t index = game.player->saveData.itemData.size() - 1;
        cell = &game.scene.CreateObject(std::to_string(index));
        inventory->targetNow = cell;
    }

    const StoreEngine::OfferRow& Row(int i) const { return store->offerRows.at(static_cast<size_t>(i)); }
    platform::Button& BuyControl(int i) const { return *Row(i).buy; }
    std::string Caption(int i) const { return Row(i).buyCaption->text; }
    std::string RowName(int i) const { return Row(i).name->text; }
    std::string RowPrice(int i) const { return Row(i).price->text; }
    int ShownRows() const {
        int shown = 0;
        for (int i = 0; i < OfferRowCount; ++i) shown += Row(i).row->IsActiveSelf() ? 1 : 0;
        return shown;
    }
    bool PatternBadge() const { return store->itemTile.patternBadge->IsActiveSelf(); }
    bool StatTrackBadge() const { return store->itemTile.statTrackBadge->IsActiveSelf(); }
    bool InUseBadge() const { return store->itemTile.inUseBadge->IsActiveSelf(); }
    bool InterstitialAsked() const { return platform::Log::Contains("Interstitial is not ready yet"); }

    // Declared before the game because members are built in this order and the game takes the
    // directory's path; destruction runs in reverse, so the directory outlasts the game.
    TempDir dir;
    GameTestScene game{dir.Path()};
    AccountEngine* account = nullptr;
    InventoryEngine* inventory = nullptr;
    StoreEngine* store = nullptr;
    // Stays null until Own has run.
    platform::GameObject* cell = nullptr;
};

}  // namespace testsupport
