#include <gtest/gtest.h>

#include "catalogue/PlayerData.h"
#include "overview/ItemOverview.h"
#include "platform/core/Scene.h"
#include "platform/services/Services.h"
#include "rewards/NamedRewardDraw.h"
#include "rewards/yads_rew_awms.h"
#include "rewards/yads_rew_cases.h"
#include "rewards/yads_rew_daggers.h"
#include "rewards/yads_rew_deagles.h"
#include "rewards/yads_rew_stickers.h"
#include "scene/GameScene.h"
#include "support/TempDir.h"

namespace {

struct DrawCase {
    const rewards::NamedRewardTable* table;
    int r;
    const char* granted;
};

TEST(NamedRewardDraw, EachTableGivesItsRareRewardJustBelowItsThreshold) {
    using namespace rewards;
    const std::vector<DrawCase> cases = {
        {&AwmReward, 0, "AWM \"Treasure Hunter\""},       {&AwmReward, 8, "AWM \"Treasure Hunter\""},
        {&AwmReward, 9, "AWM \"Phoenix\""},               {&AwmReward, 100, "AWM \"Phoenix\""},
        {&DaggerReward, 7, "Dual Daggers\"Harmony\""},    {&DaggerReward, 8, "Dual Daggers \"Jaws\""},
        {&DeagleReward, 9, "Desert Eagle \"Aureate\""},   {&DeagleReward, 10, "Desert Eagle \"Glory\""},
        {&StickerReward, 9, "Sticker \"Gold Skull\""},    {&StickerReward, 10, "Sticker \"Sultry\""},
        {&CaseReward, 8, "\"Nameless\" Case"},            {&CaseReward, 9, "\"Fable\" Case"},
    };
    for (const DrawCase& c : cases) EXPECT_EQ(PickNamedReward(*c.table, c.r).name, c.granted) << "r = " << c.r;
}

// The real game scene with the item placements added, their ads watched through the simulated network.
struct ItemRewardsTest : ::testing::Test {
    testsupport::TempDir dir;
    platform::Services services{[this] {
        platform::ServicesSettings settings;
        settings.dataDir = dir.Path();
        settings.resourcesDir = BRASKLIN_CONTENT_DIR;
        settings.seed = 3;
        settings.headless = true;
        return settings;
    }()};
    platform::Scene scene;

    template <class Placement>
    Placement& Build() {
        platform::Services::Install(&services);
        scene::BuildGameScene(scene, services, {BRASKLIN_CONTENT_DIR, true, {}});
        Placement& placement = scene.Find("Managers")->AddComponent<Placement>();
        placement.adUnitIdAndroid = "item-reward-unit";
        scene.Load();
        Run(1.2);
        return placement;
    }
    void Run(double seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5); ++i) {
            scene.Frame(1.0 / 60);
            services.Update(scene.Time());
        }
    }
    void Watch(RewardedPlacement& placement, int draw) {
        ASSERT_TRUE(placement.HasRewardedAd());
        services.random.Script({draw});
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
    EXPECT_EQ(services.random.ScriptedLeft(), 0u);
}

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

TEST_F(ItemRewardsTest, AnAdClosedEarlyGrantsNoItem) {
    auto& stickers = Build<yads_rew_stickers>();
    stickers.ShowRewardedAd();
    Run(1);
    services.adNetwork.CloseCurrent();
    Run(1);
    EXPECT_TRUE(Inventory().empty());
}

}  // namespace
