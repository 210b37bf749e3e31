#include <gtest/gtest.h>

#include "market/MarketFixture.h"
#include "market/StoreCallback.h"
#include "overview/ItemOverview.h"
#include "platform/services/Services.h"

namespace {

using testsupport::MarketFixture;

class StoreTradingTest : public MarketFixture {
protected:
    // Finds an entry in the shuffled list. The StatTrack flag is part of the search because the
    // Swirl is listed in both forms. The reference points into allItems, so it holds while that
    // list stays unchanged. A missing entry throws and so fails the test.
    const StoreItem& EntryFor(const std::string& name, bool stattrack) const {
        for (const StoreItem& entry : store->allItems)
            if (entry.itemInfo.info.name == name && entry.itemInfo.info.stattrack == stattrack) return entry;
        throw std::runtime_error("no entry " + name);
    }
    platform::Prefs& Prefs() { return game.services.prefs; }
};

TEST_F(StoreTradingTest, TheTradingPlaceIsBuiltShuffledOnTheFirstFrameAndShownWhole) {
    ASSERT_EQ(store->allItems.size(), 6u);
    ASSERT_EQ(store->viewItems.size(), 6u);
    for (size_t i = 0; i < store->allItems.size(); ++i)
        EXPECT_EQ(store->viewItems[i].itemInfo, store->allItems[i].itemInfo);
    // The shuffle always moves the last catalogue entry (the charm) off the end.
    EXPECT_NE(store->allItems.back().itemInfo.info.name, "Charm \"Bell\"");
}

TEST_F(StoreTradingTest, AnEntryOpensAtItsOwnPriceWithTheInspectControlsAndLeavesTheOwnedSideAlone) {
    const StoreItem& entry = EntryFor("AKR \"Swirl\"", true);
    game.Random().Script({10});
    store->OpenMarketFromTrading(entry.itemInfo);
    EXPECT_TRUE(store->market->IsActiveSelf());
    EXPECT_FALSE(store->inventoryItemButtons->IsActiveSelf());
    EXPECT_TRUE(store->marketItemButtons->IsActiveSelf());
    EXPECT_EQ(RowPrice(0), "73.00 G");
    EXPECT_EQ(RowPrice(1), "81.03 G");
    EXPECT_EQ(store->itemPrice->text, "untouched");
    EXPECT_TRUE(PatternBadge()) << "the entry's pattern marker shows the pattern badge";
    EXPECT_TRUE(StatTrackBadge());
    EXPECT_EQ(Prefs().GetInt("countclick"), 1);
}

TEST_F(StoreTradingTest, BuyingOnTheTradingPlaceAddsTheItemAtTheOfferPaid) {
    game.player->SetGold(500);
    const StoreItem& entry = EntryFor("AKR \"Swirl\"", false);
    game.Random().Script({8});
    store->OpenMarketFromTrading(entry.itemInfo);
    // Row 2 lies two steps above the first offer, so 10 + 2 x 1.37 = 12.74 is charged and also
    // stored as the price of the new item.
    BuyControl(2).onClick.Invoke();
    const double paid = 10 + 1.37 + 1.37;  // (10 x 2.0999999 - 10) / 8 = 1.3749999 -> 1.37
    EXPECT_EQ(game.player->Gold(), 500 - paid);
    ASSERT_EQ(game.player->saveData.itemData.size(), 1u);
    const ItemData& bought = game.player->saveData.itemData[0];
    EXPECT_EQ(bought.price, paid);
    EXPECT_GE(bought.info.pattern, 1) << "a pattern of its own, not the entry's marker";
    EXPECT_EQ(bought.type, mainDBTypes::ItemType::Weapon);
}

TEST_F(StoreTradingTest, TheTenthOpeningCountedWithTheActionPanelShowsAnInterstitial) {
    Prefs().SetInt("countclick", 8);  // eight openings of the action panel before
    store->OpenMarketFromTrading(store->allItems[0].itemInfo);
    EXPECT_FALSE(InterstitialAsked());
    store->OpenMarketFromTrading(store->allItems[1].itemInfo);
    EXPECT_TRUE(InterstitialAsked());
    EXPECT_EQ(Prefs().GetInt("countclick"), 10);
}

TEST_F(StoreTradingTest, InspectingOpensTheOverviewAndEveryThirteenthShowsAnInterstitial) {
    auto& overview = game.managers->AddComponent<ItemOverview>();
    overview.mainObj = &game.scene.CreateObject("Overview");
    overview.mainObj->SetActive(false);
    game.Frames(1);
    store->OpenOverviewFromMarket();  // nothing opened from the trading place yet
    EXPECT_FALSE(overview.mainObj->IsActiveSelf());
    EXPECT_FALSE(Prefs().HasKey("pattern))"));

    // Two inspections take the counter from 11 to 12 and then to 13, so the first is silent and
    // the second reaches the multiple of thirteen.
    Prefs().SetInt("pattern))", 11);
    store->OpenMarketFromTrading(EntryFor("AKR \"Swirl\"", false).itemInfo);
    store->OpenOverviewFromMarket();
    EXPECT_TRUE(overview.mainObj->IsActiveSelf());
    EXPECT_FALSE(InterstitialAsked());
    store->OpenOverviewFromMarket();
    EXPECT_TRUE(InterstitialAsked());
    EXPECT_EQ(Prefs().GetInt("pattern))"), 13);
}

TEST_F(StoreTradingTest, AGridCellShowsItsEntryAndARecycledCellOpensWhatItNowShows) {
    platform::GameObject& cell = game.scene.CreateObject("Cell");
    cell.AddComponent<platform::Button>();
    auto& binder = cell.AddComponent<StoreCallback>();
    binder.item = &cell.AddChild("Icon").AddComponent<platform::Image>();
    binder.rarity = &cell.AddChild("Rarity").AddComponent<platform::Image>();
    binder._name = &AddText(cell, "Name");
    binder.pattern = &cell.AddChild("Pattern");
    binder.stattrack = &cell.AddChild("StatTrack");
    binder.price = &AddText(cell, "Price");
    game.Frames(1);

    store->viewItems = {store->allItems[0], store->allItems[1]};
    store->viewItems[0] = EntryFor("AKR \"Swirl\"", true);
    store->viewItems[1] = EntryFor("Gloves \"Soft\"", false);
    store->viewItems[1].itemInfo.additionalInfo.price = 12.5;
    cell.SendMessage("ScrollCellIndex", 0);
    EXPECT_EQ(binder._name->text, "AKR \"Swirl\"") << "no StatTrack prefix in the grid";
    EXPECT_EQ(binder.price->text, "73.00 G") << "with its currency, as the item screen shows it";
    EXPECT_TRUE(binder.stattrack->IsActiveSelf());
    EXPECT_TRUE(binder.pattern->IsActiveSelf());
    EXPECT_EQ(binder.item->sprite.name, "icon/AKR \"Swirl\"");

    cell.SendMessage("ScrollCellIndex", 1);
    EXPECT_EQ(binder.price->text, "12.50 G");
    EXPECT_FALSE(binder.stattrack->IsActiveSelf());
    EXPECT_FALSE(binder.pattern->IsActiveSelf());
    platform::Button& button = *cell.GetComponent<platform::Button>();
    EXPECT_EQ(button.onClick.ListenerCount(), 1u);
    button.onClick.Invoke();
    EXPECT_TRUE(store->market->IsActiveSelf());
    EXPECT_EQ(store->MarketItem().name, "Gloves \"Soft\"");
    EXPECT_EQ(RowPrice(0), "12.50 G");

    cell.SendMessage("ScrollCellIndex", 7);  // past the end: nothing to show, nothing rewired
    EXPECT_EQ(binder._name->text, "Gloves \"Soft\"");
}

}  // namespace
