/*
 * Steps a scene and the ad network together in 60 Hz frames and checks how the two interstitial
 * placements load, show, pause and report. The services are installed before the placements exist,
 * and each test then moves time with Run and reads the outcome from the placements, the network's
 * current ad and the recent log. A load takes 0.5 s and an ad 2 s, and the waits in the tests are
 * chosen around these times.
 */
#include <gtest/gtest.h>

#include "ads/AdOverlay.h"
#include "ads/yads_inter.h"
#include "ads/yads_interCase.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/services/Services.h"
#include "platform/widgets/Text.h"
#include "support/TempDir.h"

namespace {

// A scene with both placements whose frames also step the ad network, as the game host does.
class InterstitialTest : public ::testing::Test {
protected:
    static platform::ServicesSettings Settings(const std::filesystem::path& dir) {
        platform::ServicesSettings settings;
        settings.dataDir = dir;
        settings.seed = 3;
        settings.headless = true;
        settings.ads.loadLatencySeconds = 0.5;
        settings.ads.adDurationSeconds = 2;
        return settings;
    }

    void SetUp() override {
        platform::Services::Install(&services);
        platform::GameObject& ads = scene.CreateObject("Ads");
        inter = &ads.AddComponent<yads_inter>();
        inter->adUnitIdAndroid = "inter-unit";
        interCase = &ads.AddComponent<yads_interCase>();
        interCase->adUnitIdAndroid = "case-unit";
        scene.Load();
        // Drops whatever building and loading the scene logged, so the log checks see only the
        // test's own frames.
        platform::Log::ClearRecent();
    }

    void Run(double seconds) {
        const int frames = static_cast<int>(seconds * 60 + 0.5);
        for (int i = 0; i < frames; ++i) {
            // The scene goes first, so a request made during a frame is already there when the
            // network updates for that frame.
            scene.Frame(1.0 / 60);
            services.adNetwork.Update(scene.Time());
        }
    }
    // Shows an ad and lets it run its course off the screen.
    void ShowAndFinish(InterstitialPlacement& placement) {
        // A failed ASSERT leaves only this helper; the calling test goes on.
        placement.ShowInterstitial();
        Run(0.1);
        ASSERT_TRUE(services.adNetwork.CurrentlyShowing().has_value());
        services.adNetwork.CloseCurrent();
        Run(0.1);
    }
    bool Showing() const { return services.adNetwork.CurrentlyShowing().has_value(); }

    testsupport::TempDir dir;
    platform::Services services{Settings(dir.Path())};
    platform::Scene scene;
    yads_inter* inter = nullptr;
    yads_interCase* interCase = nullptr;
};

TEST_F(InterstitialTest, LoadsOnTheFirstFrameAndLogsTheLoad) {
    EXPECT_EQ(yads_inter::instance, inter);
    EXPECT_EQ(yads_interCase::instance, interCase);
    // 0.1 s is well short of the 0.5 s load latency, so the request must still be pending.
    Run(0.1);
    EXPECT_TRUE(inter->IsLoading());
    Run(1);
    EXPECT_TRUE(inter->HasInterstitial());
    EXPECT_TRUE(interCase->HasInterstitial());
    EXPECT_TRUE(services.adNetwork.IsUserAgeRestricted());
    EXPECT_TRUE(platform::Log::Contains("HandleInterstitialLoaded event received"));
}

TEST_F(InterstitialTest, TheGeneralPlacementPausesFifteenSecondsAfterAShownAd) {
    Run(1.5);
    ShowAndFinish(*inter);
    EXPECT_TRUE(inter->IsPaused());
    Run(4);  // the refresh routine has a new one loaded well before the occasions below
    ASSERT_TRUE(inter->HasInterstitial());
    // The 0.2 is the time ShowAndFinish ran, so 0.2 + 4 + 5.8 puts this request about 10 s after
    // the ad appeared, inside the 15 s pause. The next one comes 6.1 s later, just outside it.
    Run(10 - 4 - 0.2);  // about 10 s after the shown notification
    // Emptied here so that an empty log below proves the dropped request wrote nothing.
    platform::Log::ClearRecent();
    inter->ShowInterstitial();
    Run(0.1);
    EXPECT_FALSE(Showing()) << "an occasion during the pause is dropped";
    EXPECT_TRUE(platform::Log::Recent().empty()) << "silently";
    Run(6);  // 16 s after it
    EXPECT_FALSE(inter->IsPaused());
    inter->ShowInterstitial();
    Run(0.1);
    EXPECT_TRUE(Showing());
}

TEST_F(InterstitialTest, AFailedShowStartsNoPause) {
    Run(1.5);
    ASSERT_TRUE(inter->HasInterstitial());
    interCase->ShowInterstitial();  // on the screen when the general one is asked: that show fails
    Run(0.1);
    ASSERT_TRUE(Showing());
    inter->ShowInterstitial();
    Run(0.1);
    // The failed show has used up the loaded ad, yet no pause began: asking for an ad is not
    // enough to start one.
    EXPECT_FALSE(inter->HasInterstitial());
    EXPECT_FALSE(inter->IsPaused());
}

TEST_F(InterstitialTest, TheCasePlacementNeverPausesAndIsNotPausedByTheOther) {
    Run(1.5);
    ShowAndFinish(*inter);
    ASSERT_TRUE(inter->IsPaused());
    // Each round takes 4.2 s, so the three case ads appear about 4.2, 8.4 and 12.6 s after the
    // general one, all within its 15 s pause.
    for (int round = 0; round < 3; ++round) {
        Run(4);  // reloaded by the refresh routine
        ASSERT_TRUE(interCase->HasInterstitial()) << round;
        ShowAndFinish(*interCase);
    }
}

TEST_F(InterstitialTest, AskingWithNothingLoadedOnlyLogs) {
    // Set before the first frame, so no load can succeed during the 10 s.
    services.adNetwork.SetMode(platform::AdNetworkMode::Offline);
    Run(10);
    EXPECT_FALSE(inter->HasInterstitial());
    inter->ShowInterstitial();
    interCase->ShowInterstitial();
    Run(0.1);
    EXPECT_FALSE(Showing());
    EXPECT_TRUE(platform::Log::Contains("Interstitial is not ready yet"));
    EXPECT_TRUE(inter->IsLoading()) << "still retrying";
}

TEST_F(InterstitialTest, TheOverlayShowsTheAdWithACountdownAndItsCloseEndsIt) {
    platform::GameObject& host = scene.CreateObject("Host");
    auto& overlay = host.AddComponent<AdOverlay>();
    platform::GameObject& panel = scene.CreateObject("Overlay");
    overlay.overlay = &panel;
    overlay.countdown = &panel.AddChild("Countdown").AddComponent<platform::Text>();
    Run(1.5);
    EXPECT_FALSE(panel.IsActiveSelf());
    interCase->ShowInterstitial();
    Run(0.2);
    // Of the 2 s ad about 1.8 s remain here and about 0.8 s at the next countdown check, which
    // read 2 and 1.
    EXPECT_TRUE(panel.IsActiveSelf());
    EXPECT_EQ(overlay.countdown->text, "2");
    Run(1);
    EXPECT_EQ(overlay.countdown->text, "1");
    // Comes about 0.8 s before the ad would end by itself, so the panel's hiding 0.1 s later is
    // due to the close.
    overlay.Close();
    Run(0.1);
    EXPECT_FALSE(panel.IsActiveSelf());
}

}  // namespace
