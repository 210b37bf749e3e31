/*
 * Drives an ad network by hand through load, show, reward and dismissal. LoadAd and Show only
 * queue work; outcomes reach the callback lists during a later Update, which is given absolute
 * scene time rather than a step. The fixture turns those callbacks into a list of strings, so a
 * test can check both what happened and in which order. With the default settings used here a load
 * takes one second and an ad stays up for five, and the steps in the tests are chosen around those
 * two numbers.
 */
#include "platform/services/AdNetwork.h"

#include "platform/core/Log.h"
#include "platform/services/AdLoader.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

using platform::AdKind;
using platform::AdNetwork;
using platform::AdNetworkMode;
using platform::AdNetworkSettings;
using platform::AdRequest;
using platform::InterstitialAd;
using platform::InterstitialAdLoader;
using platform::RewardedAd;
using platform::RewardedAdLoader;

// A placement's view of the network: one loader, the last ad and everything it was told.
class AdNetworkTest : public ::testing::Test {
protected:
    void SetUp() override {
        loader.OnAdLoaded.push_back([this](std::shared_ptr<RewardedAd> ad) {
            events.push_back("loaded");
            rewarded = std::move(ad);
        });
        loader.OnAdFailedToLoad.push_back([this](const std::string& error) { events.push_back("failed: " + error); });
        // Gives the network its starting time, equal to the fixture's own clock, before anything
        // is requested.
        network.Update(0);
    }

    // Update takes the total time, so the steps are summed here. Tests that call Update directly
    // leave this sum behind.
    void Step(double seconds) {
        time += seconds;
        network.Update(time);
    }

    // One second is just enough for the default latency. The events are cleared so that a test
    // sees only what follows the load. The fixture also keeps a reference to the ad until the next
    // successful load replaces it.
    std::shared_ptr<RewardedAd> LoadRewarded() {
        loader.LoadAd(AdRequest("rewarded-unit"));
        Step(1.0);
        events.clear();
        return rewarded;
    }

    // Handlers are added to the ad, not to the fixture, so an ad that nobody watches leaves no
    // trace in the events.
    void Watch(const std::shared_ptr<RewardedAd>& ad) {
        ad->OnAdShown.push_back([this] { events.push_back("shown"); });
        ad->OnAdFailedToShow.push_back([this](const std::string& error) { events.push_back("cannot show: " + error); });
        ad->OnRewarded.push_back([this](int amount, const std::string& type) {
            events.push_back("rewarded " + std::to_string(amount) + " " + type);
        });
        ad->OnAdDismissed.push_back([this] { events.push_back("dismissed"); });
    }

    // These differ from plain defaults so that the reward text proves the settings were passed
    // through. The member must stay above the network, which is built from it, and the network
    // above the loader, which refers to it.
    AdNetworkSettings settings = [] {
        AdNetworkSettings chosen;
        chosen.rewardAmount = 3;
        chosen.rewardType = "coins";
        return chosen;
    }();
    AdNetwork network{settings};
    RewardedAdLoader loader{network};
    std::shared_ptr<RewardedAd> rewarded;
    std::vector<std::string> events;
    double time = 0;
};

TEST_F(AdNetworkTest, LoadSucceedsOnlyOnceTheLatencyHasPassed) {
    loader.LoadAd(AdRequest("rewarded-unit"));
    EXPECT_TRUE(events.empty());
    // The steps add up to 0.875 seconds, still short of one; the next 0.125 reaches it exactly.
    // All are exact in binary, so no rounding blurs the boundary.
    Step(0.5);
    Step(0.25);
    Step(0.125);
    EXPECT_TRUE(events.empty());
    Step(0.125);
    ASSERT_EQ(events, std::vector<std::string>{"loaded"});
    ASSERT_NE(rewarded, nullptr);
    EXPECT_EQ(rewarded->AdUnitId(), "rewarded-unit");
    EXPECT_EQ(rewarded->Kind(), AdKind::Rewarded);
    // A completed load must leave the queue, or later updates would report it again.
    Step(5);
    EXPECT_EQ(events.size(), 1u);
}

TEST_F(AdNetworkTest, NothingIsDeliveredInsideLoadAdEvenWithoutLatency) {
    AdNetworkSettings instant;
    instant.loadLatencySeconds = 0;
    AdNetwork fast(instant);
    InterstitialAdLoader interstitials(fast);
    int loads = 0;
    // This handler asks for another ad while Update is still delivering, so the set of pending
    // loads changes under the network's feet.
    interstitials.OnAdLoaded.push_back([&](std::shared_ptr<InterstitialAd>) {
        ++loads;
        interstitials.LoadAd(AdRequest("again"));  // answered at the next Update, not now
    });
    interstitials.LoadAd(AdRequest("unit"));
    EXPECT_EQ(loads, 0);
    fast.Update(0);
    // If the nested request were answered in the same Update, each answer would start another and
    // the call would never return.
    EXPECT_EQ(loads, 1);
    fast.Update(0);
    EXPECT_EQ(loads, 2);
}

TEST_F(AdNetworkTest, ModeDecidesWhichLoadsSucceed) {
    struct Case {
        AdNetworkMode mode;
        std::vector<bool> loads;
    };
    // Flaky alternates, beginning with a success. The Always case makes four loads on the same
    // network first, an even number, so the table holds whether the alternation starts at SetMode
    // or at the first load.
    const Case cases[] = {{AdNetworkMode::Always, {true, true, true, true}},
                          {AdNetworkMode::Flaky, {true, false, true, false}},
                          {AdNetworkMode::Offline, {false, false, false, false}}};
    for (const Case& item : cases) {
        network.SetMode(item.mode);
        for (bool expected : item.loads) {
            events.clear();
            loader.LoadAd(AdRequest("unit"));
            Step(1.0);
            ASSERT_EQ(events.size(), 1u);
            EXPECT_EQ(events[0] == "loaded", expected) << int(item.mode) << ": " << events[0];
        }
    }
}

TEST_F(AdNetworkTest, OfflineFailureCarriesAMessageAndEmptyUnitIdAlwaysFails) {
    network.SetMode(AdNetworkMode::Offline);
    loader.LoadAd(AdRequest("unit"));
    Step(1.0);
    ASSERT_EQ(events.size(), 1u);
    // Longer than the bare prefix means that the error text itself is not empty.
    EXPECT_GT(events[0].size(), std::string("failed: ").size());
    network.SetMode(AdNetworkMode::Always);
    events.clear();
    // The mode is back to Always, so the empty unit id alone causes this failure.
    loader.LoadAd(AdRequest(""));
    Step(1.0);
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].rfind("failed: ", 0), 0u);
}

TEST_F(AdNetworkTest, WatchedToTheEndRewardsOnceThenDismisses) {
    auto ad = LoadRewarded();
    ASSERT_NE(ad, nullptr);
    Watch(ad);
    ad->Show();
    EXPECT_TRUE(events.empty());
    Step(0.25);
    EXPECT_EQ(events, std::vector<std::string>{"shown"});
    ASSERT_TRUE(network.CurrentlyShowing().has_value());
    EXPECT_EQ(network.CurrentlyShowing()->kind, AdKind::Rewarded);
    // Five seconds less the 0.25 already passed: the time on screen is counted from Show, not from
    // the Update that reported it.
    EXPECT_DOUBLE_EQ(network.CurrentlyShowing()->secondsLeft, 4.75);
    // This brings the total to 4.75 seconds, so neither the reward nor the dismissal is due yet;
    // the last quarter second completes it.
    Step(4.5);
    EXPECT_EQ(events.size(), 1u);
    Step(0.25);
    EXPECT_EQ(events, (std::vector<std::string>{"shown", "rewarded 3 coins", "dismissed"}));
    EXPECT_FALSE(network.CurrentlyShowing().has_value());
    Step(10);
    EXPECT_EQ(events.size(), 3u);
}

TEST_F(AdNetworkTest, ClosingEarlyDismissesWithoutAReward) {
    auto ad = LoadRewarded();
    Watch(ad);
    ad->Show();
    Step(2);
    network.CloseCurrent();
    EXPECT_FALSE(network.CurrentlyShowing().has_value());
    Step(0.1);
    // Only three seconds of the ad were left, so a reward still scheduled would turn up within
    // these ten.
    Step(10);
    EXPECT_EQ(events, (std::vector<std::string>{"shown", "dismissed"}));
}

TEST_F(AdNetworkTest, DestroyedAdNeverNotifiesAndLeavesTheScreen) {
    auto beforeShown = LoadRewarded();
    Watch(beforeShown);
    beforeShown->Show();
    // Destroyed between Show and the next Update, so even the queued "shown" must be withdrawn.
    beforeShown->Destroy();
    Step(10);
    EXPECT_TRUE(events.empty());
    EXPECT_FALSE(network.CurrentlyShowing().has_value());

    auto whileShown = LoadRewarded();
    Watch(whileShown);
    whileShown->Show();
    Step(1);
    whileShown->Destroy();
    EXPECT_TRUE(whileShown->IsDestroyed());
    // The screen is freed at once, without waiting for an Update, and no "dismissed" follows.
    EXPECT_FALSE(network.CurrentlyShowing().has_value());
    Step(10);
    EXPECT_EQ(events, std::vector<std::string>{"shown"});
}

TEST_F(AdNetworkTest, ShowingADestroyedAdFailsToShow) {
    auto ad = LoadRewarded();
    ad->Destroy();
    // The handlers are attached after Destroy and still hear that the ad cannot be shown.
    Watch(ad);
    ad->Show();
    EXPECT_FALSE(network.CurrentlyShowing().has_value());
    Step(0.1);
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].rfind("cannot show: ", 0), 0u);
    Step(10);
    EXPECT_EQ(events.size(), 1u);
}

TEST_F(AdNetworkTest, AnAdShowsOnceAndOnlyOneAdIsOnScreen) {
    auto first = LoadRewarded();
    auto second = LoadRewarded();
    Watch(first);
    first->Show();
    // The second call reuses an ad that was already shown. It fails without disturbing the first
    // showing.
    first->Show();
    Step(0.1);
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0], "shown");
    EXPECT_EQ(events[1].rfind("cannot show: ", 0), 0u);
    events.clear();
    Watch(second);
    // This ad is unused, so it is refused only because the first has been up for 0.1 of its five
    // seconds.
    second->Show();
    Step(0.1);
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].rfind("cannot show: ", 0), 0u);
}

TEST_F(AdNetworkTest, InterstitialShowsForItsDurationWithoutAReward) {
    InterstitialAdLoader interstitials(network);
    std::shared_ptr<InterstitialAd> interstitial;
    interstitials.OnAdLoaded.push_back([&](std::shared_ptr<InterstitialAd> ad) { interstitial = std::move(ad); });
    interstitials.LoadAd(AdRequest("interstitial-unit"));
    Step(1);
    ASSERT_NE(interstitial, nullptr);
    int shown = 0;
    int dismissed = 0;
    interstitial->OnAdShown.push_back([&] { ++shown; });
    interstitial->OnAdDismissed.push_back([&] { ++dismissed; });
    interstitial->Show();
    Step(1);
    ASSERT_TRUE(network.CurrentlyShowing().has_value());
    EXPECT_EQ(network.CurrentlyShowing()->kind, AdKind::Interstitial);
    EXPECT_EQ(network.CurrentlyShowing()->adUnitId, "interstitial-unit");
    // One second and then four make up the full five, and an interstitial has no reward callback
    // to fire.
    Step(4);
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(dismissed, 1);
    EXPECT_FALSE(network.CurrentlyShowing().has_value());
}

TEST_F(AdNetworkTest, ALoaderGoneBeforeItsLoadCompletesIsNotTold) {
    bool told = false;
    auto shortLived = std::make_unique<RewardedAdLoader>(network);
    shortLived->OnAdLoaded.push_back([&](std::shared_ptr<RewardedAd>) { told = true; });
    shortLived->LoadAd(AdRequest("unit"));
    // The load is still pending here. The network has to notice that its loader is gone instead of
    // calling into it.
    shortLived.reset();
    Step(2);
    EXPECT_FALSE(told);
}

TEST_F(AdNetworkTest, LoadersAndAdsOutlivingTheNetworkAreHarmless) {
    auto ad = LoadRewarded();
    auto orphanNetwork = std::make_unique<AdNetwork>();
    RewardedAdLoader orphan(*orphanNetwork);
    // The loader outlives the network it was built with. Its LoadAd must find that out and log it
    // rather than use a dangling reference.
    orphanNetwork.reset();
    platform::Log::ClearRecent();
    orphan.LoadAd(AdRequest("unit"));
    EXPECT_TRUE(platform::Log::Contains("ad network was gone"));
    // An empty weak pointer can never be locked, so it stands in for a network that has already
    // been destroyed.
    auto strayShared = std::make_shared<RewardedAd>("unit", std::weak_ptr<AdNetwork*>{});
    strayShared->Show();
    strayShared->Destroy();
    EXPECT_TRUE(strayShared->IsDestroyed());
    EXPECT_NE(ad, nullptr);
}

TEST_F(AdNetworkTest, SceneTimeGoingBackDoesNotStallOrRushLoads) {
    // The load is requested at 10 and would be due at 11. After the clock drops to 2 the full
    // second is counted from there: nothing at 2.9, loaded at 3.0.
    Step(10);
    loader.LoadAd(AdRequest("unit"));
    network.Update(2);  // the scene restarted its clock
    network.Update(2.9);
    EXPECT_TRUE(events.empty());
    network.Update(3.0);
    EXPECT_EQ(events, std::vector<std::string>{"loaded"});
}

TEST_F(AdNetworkTest, AThrowingHandlerDoesNotStopTheOthers) {
    platform::Log::ClearRecent();
    // Inserted in front of the fixture's handler, so the exception comes before "loaded" can be
    // recorded.
    loader.OnAdLoaded.insert(loader.OnAdLoaded.begin(),
                             [](std::shared_ptr<RewardedAd>) { throw std::runtime_error("placement broke"); });
    loader.LoadAd(AdRequest("unit"));
    Step(1);
    EXPECT_EQ(events, std::vector<std::string>{"loaded"});
    EXPECT_TRUE(platform::Log::Contains("placement broke"));
}

TEST_F(AdNetworkTest, DropAllSilencesEverythingInFlight) {
    auto ad = LoadRewarded();
    Watch(ad);
    ad->Show();
    loader.LoadAd(AdRequest("unit"));
    // One ad waiting to be shown and one load are both pending here. The ten seconds that follow
    // would be enough for either to finish.
    network.DropAll();
    EXPECT_FALSE(network.CurrentlyShowing().has_value());
    Step(10);
    EXPECT_TRUE(events.empty());
}

TEST_F(AdNetworkTest, ModeNamesParse) {
    EXPECT_EQ(AdNetwork::ParseMode("always"), AdNetworkMode::Always);
    EXPECT_EQ(AdNetwork::ParseMode("flaky"), AdNetworkMode::Flaky);
    EXPECT_EQ(AdNetwork::ParseMode("offline"), AdNetworkMode::Offline);
    // Names match by exact case, and an unknown name gives no mode rather than a default.
    EXPECT_EQ(AdNetwork::ParseMode("Always"), std::nullopt);
    EXPECT_EQ(AdNetwork::ParseMode(""), std::nullopt);
}

}  // namespace
