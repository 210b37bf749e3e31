#include <gtest/gtest.h>

#include "ads/yads_rew_freegold.h"
#include "catalogue/PlayerData.h"
#include "catalogue/SaveLimits.h"
#include "market/StoreEngine.h"
#include "overview/ItemOverview.h"
#include "platform/core/Scene.h"
#include "platform/services/Services.h"
#include "rewards/CheapArcane.h"
#include "rewards/NamedRewardDraw.h"
#include "rewards/yads_rew_awms.h"
#include "rewards/yads_rew_cases.h"
#include "rewards/yads_rew_daggers.h"
#include "rewards/yads_rew_deagles.h"
#include "rewards/yads_rew_randarc.h"
#include "rewards/yads_rew_stickers.h"
#include "support/RealGameScene.h"

namespace {

struct DrawCase {
    const rewards::NamedRewardTable* table;
    int r;
    const char* granted;
};

TEST(NamedRewardDraw, EachTableGivesItsRareRewardJustBelowItsThreshold) {
    using namespace rewards;
    const std::vector<DrawCase> cases = {
        {&AwmReward, 0, "AWM \"Treasure Hunter\""},
        {&AwmReward, 8, "AWM \"Treasure Hunter\""},
        {&AwmReward, 9, "AWM \"Phoenix\""},
        {&AwmReward, 100, "AWM \"Phoenix\""},
        {&DaggerReward, 7, "Dual Daggers\"Harmony\""},
        {&DaggerReward, 8, "Dual Daggers \"Jaws\""},
        {&DeagleReward, 9, "Desert Eagle \"Aureate\""},
        {&DeagleReward, 10, "Desert Eagle \"Glory\""},
        {&StickerReward, 9, "Sticker \"Gold Skull\""},
        {&StickerReward, 10, "Sticker \"Sultry\""},
        {&CaseReward, 8, "\"Nameless\" Case"},
        {&CaseReward, 9, "\"Fable\" Case"},
    };
    for (const DrawCase& c : cases) EXPECT_EQ(PickNamedReward(*c.table, c.r).name, c.granted) << "r = " << c.r;
}

// The real game scene, whose item ads are watched through the simulated network.
struct ItemRewardsTest : ::testing::Test {
    testsupport::RealGameScene game;

    template <class Placement>
    Placement& Build() {
        // The ad network needs time to load an ad; Watch asserts that one is ready after this
        // wait.
        Run(1.2);
        return *game.scene.Find("Managers")->GetComponent<Placement>();
    }
    // The services are advanced with the scene's own time, so a simulated ad progresses in step
    // with the frames and not with the real clock.
    void Run(double seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5); ++i) {
            game.Frames();
            game.services.Update(game.scene.Time());
        }
    }
    // The draw is scripted before the ad is shown, because the reward takes its random number
    // while the ad is being played out. Six simulated seconds are enough for the ad to end and the
    // reward to arrive.
    void Watch(RewardedPlacement& placement, int draw) {
        ASSERT_TRUE(placement.HasRewardedAd());
        game.services.random.Script({draw});
        placement.ShowRewardedAd();
        Run(6);
    }
    const std::vector<ItemData>& Inventory() const { return PlayerData::instance->saveData.itemData; }
    bool OverviewShown() const { return ItemOverview::instance->mainObj->IsActiveSelf(); }
};

TEST_F(ItemRewardsTest, AWatchedItemAdAddsTheDrawnItemAndShowsIt) {
    auto& awms = Build<yads_rew_awms>();
    Watch(awms, 8);
    ASSERT_EQ(Inventory().size(), 1u);
    EXPECT_EQ(Inventory()[0].info.name, "AWM \"Treasure Hunter\"");
    EXPECT_FALSE(Inventory()[0].info.stattrack);
    EXPECT_GT(Inventory()[0].price, 0);
    EXPECT_TRUE(OverviewShown());
    // Nothing left in the script proves that the reward used the scripted 8, so the item wasn't a
    // lucky ordinary draw.
    EXPECT_EQ(game.services.random.ScriptedLeft(), 0u);
}

// The table's name has no space before the quote, and the lookup must match it exactly as written.
TEST_F(ItemRewardsTest, TheRareDaggerIsFoundDespiteItsMissingSpace) {
    auto& daggers = Build<yads_rew_daggers>();
    Watch(daggers, 7);
    ASSERT_EQ(Inventory().size(), 1u);
    EXPECT_EQ(Inventory()[0].info.name, "Dual Daggers\"Harmony\"");
}

TEST_F(ItemRewardsTest, ACaseRewardAddsTheCaseWithoutTheOverview) {
    auto& cases = Build<yads_rew_cases>();
    Watch(cases, 8);
    ASSERT_EQ(Inventory().size(), 1u);
    EXPECT_EQ(Inventory()[0].info.name, "\"Nameless\" Case");
    EXPECT_FALSE(OverviewShown());
}

// A watched ad must pay, so an item ad is not shown to a player whose save has no room for the
// item; a currency ad adds no entry and still is.
TEST_F(ItemRewardsTest, AnItemAdIsNotShownWhenTheSaveHasNoRoomForItsItem) {
    auto& awms = Build<yads_rew_awms>();
    auto& freeGold = *game.scene.Find("Managers")->GetComponent<yads_rew_freegold>();
    ItemData owned("\"Fable\" Case", mainDBTypes::Collection_::Fable, 0, {}, {}, 0, false);
    owned.type = mainDBTypes::ItemType::Case;
    PlayerData::instance->saveData.itemData.assign(SaveLimits::MaxEntries, owned);
    int toldFull = 0;
    const platform::Subscription told = PlayerData::instance->OnSaveFull.Subscribe([&toldFull] { ++toldFull; });
    const double gold = PlayerData::instance->Gold();
    awms.ShowRewardedAd();
    freeGold.ShowRewardedAd();
    Run(6);
    EXPECT_EQ(toldFull, 1);
    EXPECT_EQ(Inventory().size(), SaveLimits::MaxEntries);
    EXPECT_FALSE(OverviewShown());
    EXPECT_TRUE(awms.HasRewardedAd()) << "the ad stays ready for when there is room";
    EXPECT_DOUBLE_EQ(PlayerData::instance->Gold(), gold + FreeAdAmount);

    PlayerData::instance->saveData.itemData.pop_back();
    Watch(awms, 8);
    ASSERT_EQ(Inventory().size(), SaveLimits::MaxEntries);
    EXPECT_EQ(Inventory().back().info.name, "AWM \"Treasure Hunter\"");
}

// Doesn't use Watch, which would let the ad run to its end; closing it after one second comes
// before the reward is earned.
TEST_F(ItemRewardsTest, AnAdClosedEarlyGrantsNoItem) {
    auto& stickers = Build<yads_rew_stickers>();
    stickers.ShowRewardedAd();
    Run(1);
    game.services.adNetwork.CloseCurrent();
    Run(1);
    EXPECT_TRUE(Inventory().empty());
}

}  // namespace

namespace {

// The price goes into the name with six decimals, so offers with different prices can be told
// apart.
StoreItem Offer(mainDBTypes::RarityGradation rarity, double price, bool stattrack = false) {
    StoreItem offer;
    offer.info.name = "Offer " + std::to_string(price);
    offer.itemInfo.additionalInfo.rarity = rarity;
    offer.itemInfo.additionalInfo.price = price;
    offer.itemInfo.info.stattrack = stattrack;
    return offer;
}

TEST(CheapArcane, OnlyArcaneOffersUpTo5000QualifyInListOrder) {
    using R = mainDBTypes::RarityGradation;
    // 5000 is still accepted and 5000.01 is not; the Legendary offer fails on rarity although it
    // is cheap. StatTrack doesn't disqualify an offer.
    const std::vector<StoreItem> all = {Offer(R::Arcane, 5000), Offer(R::Arcane, 5000.01), Offer(R::Legendary, 100),
                                        Offer(R::Arcane, 12.5, true)};
    const auto pool = rewards::CheapArcaneOffers(all);
    ASSERT_EQ(pool.size(), 2u);
    // The pool holds pointers into the list it was given, not copies, so that list has to outlive
    // it.
    EXPECT_EQ(pool[0], &all[0]);
    EXPECT_EQ(pool[1], &all[3]);
    EXPECT_TRUE(rewards::CheapArcaneOffers({Offer(R::Legendary, 1)}).empty());
}

TEST_F(ItemRewardsTest, TheRandomArcaneIsACheapArcaneOfferWithoutItsStatTrack) {
    auto& randarc = Build<yads_rew_randarc>();
    const auto pool = rewards::CheapArcaneOffers(StoreEngine::instance->allItems);
    ASSERT_FALSE(pool.empty()) << "the catalogue's trading place has cheap Arcane offers";
    // The pick: the pool's last offer, a StatTrack one if the pool has any.
    size_t pick = pool.size() - 1;
    for (size_t i = 0; i < pool.size(); ++i)
        if (pool[i]->itemInfo.info.stattrack) pick = i;
    Watch(randarc, static_cast<int>(pick));
    ASSERT_EQ(Inventory().size(), 1u);
    EXPECT_EQ(Inventory()[0].info.name, pool[pick]->info.name);
    EXPECT_FALSE(Inventory()[0].info.stattrack);
    EXPECT_TRUE(OverviewShown());
}

}  // namespace
