#include <gtest/gtest.h>

#include "ads/RewAdController.h"
#include "ads/yads_rew_casino.h"
#include "ads/yads_rew_freecoins.h"
#include "ads/yads_rew_freegold.h"
#include "localization/LocalizationManager.h"
#include "localization/LocalizedText.h"
#include "platform/core/Log.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Text.h"
#include "support/GameTestScene.h"
#include "support/TempDir.h"

namespace {

// The game's free-currency placements with their controller on the offer panel's two buttons.
class RewardedTest : public ::testing::Test {
protected:
    void SetUp() override {
        game.managers->AddComponent<LocalizationManager>();
        gold = &game.managers->AddComponent<yads_rew_freegold>();
        gold->adUnitIdAndroid = "gold-unit";
        coins = &game.managers->AddComponent<yads_rew_freecoins>();
        coins->adUnitIdAndroid = "coin-unit";
        casino = &game.managers->AddComponent<yads_rew_casino>();
        casino->adUnitIdAndroid = "casino-unit";
        auto& controller = game.managers->AddComponent<RewAdController>();
        controller.goldRewButton = &AddButton("WatchGold", controller.goldLoadingText);
        controller.coinsRewButton = &AddButton("WatchCoin", controller.coinLoadingText);
        goldButton = controller.goldRewButton;
        goldLabel = controller.goldLoadingText;
        platform::Log::ClearRecent();
        game.Load();
    }

    // Returns the button and hands its label back through `label`, so one call fills both
    // controller fields of an offer.
    platform::Button& AddButton(const char* name, LocalizedText*& label) {
        platform::GameObject& object = game.scene.CreateObject(name);
        platform::GameObject& text = object.AddChild("Label");
        // As the scene builds them: waiting for the first ad, since the first request may come
        // before the controller listens.
        label = &text.AddComponent<LocalizedText>("Loading", &text.AddComponent<platform::Text>());
        platform::Button& button = object.AddComponent<platform::Button>();
        button.interactable = false;
        return button;
    }

    void Run(double seconds) {
        // Adding 0.5 rounds to the nearest frame instead of cutting off: 1.1 s gives 66 frames
        // even if the product lands just below 66.
        const int frames = static_cast<int>(seconds * 60 + 0.5);
        for (int i = 0; i < frames; ++i) {
            game.scene.Frame(1.0 / 60);
            game.services.adNetwork.Update(game.scene.Time());
        }
    }
    // Reads the localization key rather than the translated text, so the checks do not depend on
    // the language.
    std::string GoldLabel() const { return goldLabel->Key(); }

    testsupport::TempDir dir;
    testsupport::GameTestScene game{dir.Path()};
    yads_rew_freegold* gold = nullptr;
    yads_rew_freecoins* coins = nullptr;
    yads_rew_casino* casino = nullptr;
    platform::Button* goldButton = nullptr;
    LocalizedText* goldLabel = nullptr;
};

TEST_F(RewardedTest, LoadingThenReadyThenShownThenLoadingAgain) {
    Run(0.05);
    EXPECT_TRUE(gold->IsLoading());
    EXPECT_EQ(GoldLabel(), "Loading");
    EXPECT_FALSE(goldButton->interactable);
    Run(1.1);  // the network's load latency is 1 s
    EXPECT_TRUE(gold->HasRewardedAd());
    EXPECT_FALSE(gold->IsLoading());
    EXPECT_EQ(GoldLabel(), "Watch");
    EXPECT_TRUE(goldButton->interactable);
    EXPECT_TRUE(platform::Log::Contains("HandleRewardedAdLoaded event received"));

    gold->ShowRewardedAd();
    Run(0.05);
    EXPECT_FALSE(gold->HasRewardedAd());
    EXPECT_EQ(GoldLabel(), "Loading") << "no ad to offer while this one is on screen";
    EXPECT_FALSE(goldButton->interactable);
    EXPECT_TRUE(platform::Log::Contains("HandleRewardedAdShown event received"));
    // The refresh asks for the next ad within 3 s, while the shown one may still be on screen.
    Run(3.0);
    // The refresh may have come at any moment of those 3 s, so the next ad may be still loading or
    // already in. The further 1.1 s covers a full load even for the latest request.
    EXPECT_TRUE(gold->IsLoading() || gold->HasRewardedAd());
    Run(1.1);
    EXPECT_TRUE(gold->HasRewardedAd());
    EXPECT_EQ(GoldLabel(), "Watch");
}

TEST_F(RewardedTest, OnlyAnAdWatchedToTheEndPaysAndItPaysExactly2000Once) {
    Run(1.2);
    gold->ShowRewardedAd();
    Run(0.5);
    // Closed 0.5 s into a 5 s ad, so no reward is due.
    game.services.adNetwork.CloseCurrent();
    Run(0.5);
    EXPECT_DOUBLE_EQ(game.player->Gold(), 0) << "closed early: nothing";
    // Up to 3 s until the refresh asks again, plus 1 s to load.
    Run(4);
    ASSERT_TRUE(gold->HasRewardedAd());
    gold->ShowRewardedAd();
    Run(6);  // the ad runs 5 s
    EXPECT_DOUBLE_EQ(game.player->Gold(), 2000);
    EXPECT_DOUBLE_EQ(game.player->Coin(), 0);
    EXPECT_TRUE(platform::Log::Contains("HandleRewarded event received: amout = 1, type = reward"));
    // Time well past the ad's end, in which a second payment for the same ad would show.
    Run(10);
    EXPECT_DOUBLE_EQ(game.player->Gold(), 2000);
}

TEST_F(RewardedTest, PressingWithoutAnAdOnlyLogs) {
    // Far less than the 1 s load, so the press finds no ad ready.
    Run(0.05);
    gold->ShowRewardedAd();
    Run(0.1);
    EXPECT_TRUE(platform::Log::Contains("Rewarded Ad is not ready yet"));
    EXPECT_FALSE(game.services.adNetwork.CurrentlyShowing().has_value());
}

TEST_F(RewardedTest, AFailedLoadIsRetriedEveryThreeSecondsAndTheButtonWaits) {
    game.services.adNetwork.SetMode(platform::AdNetworkMode::Offline);
    // Stops between failures: each placement fails at about 1, 4 and 7 s, and the request made at
    // 9 s would not fail until 10 s.
    Run(9.5);
    int failures = 0;
    // rfind with position 0 can match only at the start, which makes this a prefix test; the
    // message after the prefix is left open.
    for (const platform::LogLine& line : platform::Log::Recent())
        if (line.text.rfind("HandleRewardedAdFailedToLoad event received with message: ", 0) == 0) ++failures;
    // Three placements, each failing at 1 s, then retrying at 3 and 6 s and failing a second later.
    EXPECT_EQ(failures, 3 * 3);
    EXPECT_EQ(GoldLabel(), "Loading");
    EXPECT_FALSE(goldButton->interactable);
    game.services.adNetwork.SetMode(platform::AdNetworkMode::Always);
    Run(3.2);
    EXPECT_TRUE(gold->HasRewardedAd());
    EXPECT_EQ(GoldLabel(), "Watch");
}

TEST_F(RewardedTest, RewardedByIdPaysOnlyTheMembersOwnNumber) {
    struct Case {
        RewardedPlacement* placement;
        int id;
        double gold;
        double coin;
    };
    const std::vector<Case> cases = {
        {gold, 3, 2000, 0}, {gold, 2, 0, 0},      {coins, 2, 0, 2000},
        {coins, 3, 0, 0},   {casino, 2, 0, 2000}, {casino, 1, 0, 0},
    };
    for (const Case& c : cases) {
        game.player->SetGold(0);
        game.player->SetCoin(0);
        c.placement->Rewarded(c.id);
        EXPECT_DOUBLE_EQ(game.player->Gold(), c.gold) << c.placement->TypeName() << " id " << c.id;
        EXPECT_DOUBLE_EQ(game.player->Coin(), c.coin) << c.placement->TypeName() << " id " << c.id;
    }
}

}  // namespace
