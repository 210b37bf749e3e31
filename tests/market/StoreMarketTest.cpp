#include <gtest/gtest.h>

#include "catalogue/SaveLimits.h"
#include "market/MarketFixture.h"
#include "market/MarketPrice.h"
#include "platform/services/Services.h"

namespace {

using testsupport::MarketFixture;
const std::string Plain = "AKR \"Plain\"";  // catalogue minimum 10, no pattern
const std::string Swirl = "AKR \"Swirl\"";  // Rare, with a pattern

class StoreMarketTest : public MarketFixture {
protected:
    platform::Prefs& Prefs() { return game.services.prefs; }
    size_t Owned() const { return game.player->saveData.itemData.size(); }
};

TEST_F(StoreMarketTest, AnOwnedItemOpensWithItsPriceAndOffersRisingFromTheDrawnFirstOne) {
    Own(Plain, 15.37);
    game.Random().Script({1234, 10});  // the first offer in hundredths, then the number of offers
    store->OpenMarketFromInventory();
    EXPECT_TRUE(store->market->IsActiveSelf());
    EXPECT_FALSE(inventory->inventory->IsActiveSelf());
    EXPECT_TRUE(store->inventoryItemButtons->IsActiveSelf());
    EXPECT_FALSE(store->marketItemButtons->IsActiveSelf());
    EXPECT_EQ(store->itemPrice->text, "15.37 G");
    EXPECT_EQ(store->mainName->text, "AKR \"PLAIN\"");
    EXPECT_EQ(store->itemTile.collectionName->text, "Fable Collection");
    EXPECT_EQ(store->itemTile.name->text, Plain);
    EXPECT_FALSE(PatternBadge());
    EXPECT_FALSE(StatTrackBadge());
    EXPECT_FALSE(InUseBadge());
    ASSERT_EQ(ShownRows(), 10);
    EXPECT_EQ(RowPrice(0), "12.34 G");
    EXPECT_EQ(RowPrice(1), "13.44 G");
    EXPECT_EQ(RowPrice(9), "22.24 G");
    EXPECT_EQ(RowName(4), Plain);
    EXPECT_EQ(Caption(0), "Buy");
    EXPECT_EQ(game.Random().ScriptedLeft(), 0u);
}

TEST_F(StoreMarketTest, TheFirstOfferIsDrawnBetweenTheMinimumAndTheOwnPriceBothIncluded) {
    Own(Plain, 15.37);
    // The draws are not scripted, so the bounds are checked over many openings: 10.00 to 15.37 for
    // the first offer and 5 to 20 for the number of rows.
    for (int draw = 0; draw < 200; ++draw) {
        store->OpenMarketFromInventory();
        EXPECT_GE(store->FirstOffer(), 10.0);
        EXPECT_LE(store->FirstOffer(), 15.37);
        EXPECT_GE(ShownRows(), 5);
        EXPECT_LE(ShownRows(), 20);
    }
}

TEST_F(StoreMarketTest, AStatTrackItemBuildsOnSevenPointThreeTimesTheMinimumWithBothPrefixes) {
    Own(Plain, 100, true);
    game.Random().Script({7300, 10});
    store->OpenMarketFromInventory();
    EXPECT_EQ(store->mainName->text, "<color=#eead3e>StatTrack </color>AKR \"PLAIN\"");
    EXPECT_EQ(RowName(0), "<color=#eead3e>StatTrack </color>AKR \"Plain\"");
    EXPECT_EQ(RowPrice(0), "73.00 G");
    EXPECT_EQ(RowPrice(1), "81.03 G");
    EXPECT_TRUE(StatTrackBadge());
}

TEST_F(StoreMarketTest, AnItemPricedBelowItsMinimumStartsAtTheMinimum) {
    Own(Plain, 7.5);
    game.Random().Script({6});
    store->OpenMarketFromInventory();
    EXPECT_DOUBLE_EQ(store->FirstOffer(), 10.0);
    EXPECT_EQ(RowPrice(0), "10.00 G");
    EXPECT_EQ(ShownRows(), 6);
}

TEST_F(StoreMarketTest, AcceptingChargesTheOfferItselfAndDisablesOnlyItsRow) {
    Own(Plain, 15.37);
    game.Random().Script({1234, 10});
    store->OpenMarketFromInventory();
    game.player->SetGold(1000);
    BuyControl(3).onClick.Invoke();
    const double charged = 12.34 + 1.10 + 1.10 + 1.10;  // accumulated, as the row holds it
    EXPECT_EQ(game.player->Gold(), 1000 - charged);
    EXPECT_FALSE(BuyControl(3).interactable);
    EXPECT_EQ(Caption(3), "Sold");
    for (int i : {0, 2, 4, 9}) {
        EXPECT_TRUE(BuyControl(i).interactable) << i;
        EXPECT_EQ(Caption(i), "Buy") << i;
    }
    ASSERT_EQ(Owned(), 2u);
    const ItemData& bought = game.player->saveData.itemData.back();
    EXPECT_EQ(bought.info.name, Plain);
    EXPECT_EQ(bought.price, charged);
    EXPECT_FALSE(bought.info.stattrack);
    EXPECT_EQ(bought.info.stickers.size(), 4u);
    EXPECT_EQ(Prefs().GetInt("AcceptOffer"), 1);

    // The sold row stays sold, however it is reached.
    BuyControl(3).onClick.Invoke();
    store->AcceptOffer(charged, Row(3), false);
    EXPECT_EQ(game.player->Gold(), 1000 - charged);
    EXPECT_EQ(Owned(), 2u);
}

TEST_F(StoreMarketTest, ReopeningMakesEverySoldRowUsableAgain) {
    Own(Plain, 15.37);
    game.player->SetGold(1000);
    game.Random().Script({1000, 5});
    store->OpenMarketFromInventory();
    BuyControl(0).onClick.Invoke();
    ASSERT_FALSE(BuyControl(0).interactable);
    game.Random().Script({1000, 5});
    store->OpenMarketFromInventory();
    EXPECT_TRUE(BuyControl(0).interactable);
    EXPECT_EQ(Caption(0), "Buy");
    EXPECT_EQ(BuyControl(0).onClick.ListenerCount(), 1u) << "one listener, not one per opening";
}

TEST_F(StoreMarketTest, TooLittleGoldGoesThroughTheGateAndChargesNothing) {
    Own(Plain, 15.37);
    game.Random().Script({1234, 10});
    store->OpenMarketFromInventory();
    // 5 is below the first offer of 12.34, so the press must leave the gold, the items, the row
    // and the counter as they were.
    game.player->SetGold(5);
    BuyControl(0).onClick.Invoke();
    EXPECT_EQ(game.player->Gold(), 5);
    EXPECT_TRUE(account->adPanel->IsActiveSelf());
    EXPECT_TRUE(BuyControl(0).interactable);
    EXPECT_EQ(Caption(0), "Buy");
    EXPECT_EQ(Owned(), 1u);
    EXPECT_FALSE(Prefs().HasKey("AcceptOffer"));
}

TEST_F(StoreMarketTest, AnOfferThatWouldNotFitTheSaveIsRefusedBeforePayingAndStaysOnSale) {
    Own(Plain, 15.37);
    game.Random().Script({1234, 10});
    store->OpenMarketFromInventory();
    game.player->SetGold(1000);
    // The owned copy the screen shows, then copies of it up to the cap.
    game.player->saveData.itemData.resize(SaveLimits::MaxEntries, game.player->saveData.itemData.front());
    int toldFull = 0;
    const platform::Subscription told = game.player->OnSaveFull.Subscribe([&toldFull] { ++toldFull; });
    BuyControl(0).onClick.Invoke();
    EXPECT_EQ(game.player->Gold(), 1000);
    EXPECT_EQ(Owned(), SaveLimits::MaxEntries);
    EXPECT_EQ(toldFull, 1);
    EXPECT_TRUE(BuyControl(0).interactable);
    EXPECT_EQ(Caption(0), "Buy");
    EXPECT_FALSE(account->adPanel->IsActiveSelf());
    EXPECT_FALSE(Prefs().HasKey("AcceptOffer"));

    // Selling one makes room for the offer again.
    game.player->saveData.itemData.pop_back();
    BuyControl(0).onClick.Invoke();
    EXPECT_EQ(Owned(), SaveLimits::MaxEntries);
    EXPECT_LT(game.player->Gold(), 1000);
    EXPECT_EQ(Caption(0), "Sold");
}

TEST_F(StoreMarketTest, EveryTenthAcceptedOfferShowsAnInterstitialAfterTheItem) {
    Own(Plain, 15.37);
    game.player->SetGold(1000);
    // The two purchases take the counter from 8 to 9 and then to 10, so the first stays quiet and
    // the second reaches the multiple of ten.
    Prefs().SetInt("AcceptOffer", 8);
    game.Random().Script({1000, 20});
    store->OpenMarketFromInventory();
    BuyControl(0).onClick.Invoke();
    EXPECT_FALSE(InterstitialAsked());
    BuyControl(1).onClick.Invoke();
    EXPECT_TRUE(InterstitialAsked());
    EXPECT_EQ(Prefs().GetInt("AcceptOffer"), 10);
    EXPECT_EQ(Owned(), 3u);
}

TEST_F(StoreMarketTest, SellingAddsExactlyTheStoredPriceRemovesTheEntryAndReturnsToTheInventory) {
    Own(Swirl, 3.5);
    Own(Plain, 12.34);
    game.player->SetGold(100.1);
    store->OpenMarketFromInventory();
    store->SellItem();
    EXPECT_EQ(game.player->Gold(), 100.1 + 12.34);
    ASSERT_EQ(Owned(), 1u);
    EXPECT_EQ(game.player->saveData.itemData[0].info.name, Swirl);
    EXPECT_FALSE(store->market->IsActiveSelf());
    EXPECT_TRUE(inventory->inventory->IsActiveSelf());
}

TEST_F(StoreMarketTest, SellingAgainOrForAnEntryThatMovedPaysNothing) {
    Own(Plain, 12.34);
    Own(Swirl, 20);
    // The name of the selected cell is the index of the owned item. Once the Plain is sold the
    // Swirl moves down to index 0, so the same cell then points at a different item.
    inventory->targetNow = &game.scene.CreateObject("0");
    store->OpenMarketFromInventory();
    store->SellItem();
    ASSERT_EQ(Owned(), 1u);
    const double afterSale = game.player->Gold();
    // The selected cell now names the Swirl, which the screen was not opened for.
    store->SellItem();
    EXPECT_EQ(game.player->Gold(), afterSale);
    EXPECT_EQ(Owned(), 1u);
}

TEST_F(StoreMarketTest, WithoutAnEntryBehindTheSelectedCellNothingOpens) {
    inventory->targetNow = &game.scene.CreateObject("5");
    store->OpenMarketFromInventory();
    EXPECT_FALSE(store->market->IsActiveSelf());
    EXPECT_TRUE(inventory->inventory->IsActiveSelf());
}

}  // namespace
