/*
 * Builds the game scene headless with its data in a temporary folder, taps controls by path and
 * checks which analytics events reach the event file. A tap goes through the pointer input and one
 * frame, and Events then parses what the services wrote. The recent log and the stored preference
 * are read as well, since they show a wiring failure and the kept choice.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "ads/SendAnalyticsEvent.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/services/Services.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/PointerInput.h"
#include "scene/GameScene.h"
#include "scene/ads/AnalyticsEvents.h"
#include "support/TempDir.h"

namespace {

struct AnalyticsWiringTest : ::testing::Test {
    testsupport::TempDir dir;
    // Members are built in order of declaration and destroyed in reverse: dir must exist before
    // its path is taken here, and it outlives the services and the scene.
    platform::Services services{[this] {
        platform::ServicesSettings settings;
        settings.dataDir = dir.Path();
        settings.resourcesDir = BRASKLIN_CONTENT_DIR;
        settings.seed = 3;
        settings.headless = true;
        return settings;
    }()};
    platform::Scene scene;

    void SetUp() override {
        platform::Services::Install(&services);
        // Cleared before the scene is built, so that a logged "no control" can only come from this
        // build.
        platform::Log::ClearRecent();
        scene::BuildGameScene(scene, services, {BRASKLIN_CONTENT_DIR, true, {}});
        scene.Load();
        scene.Frame(1.0 / 60);
    }
    void Tap(const char* path) {
        auto* input = scene.GetSystem<platform::PointerInput>();
        // A failed assertion leaves only Tap, so the calling test still runs on.
        ASSERT_TRUE(input->TapObject(*scene.Find(path))) << path;
        scene.Frame(1.0 / 60);
    }
    std::vector<std::string> Events() const {
        std::vector<std::string> names;
        std::istringstream text(platform::Files::ReadFile(services.analytics.FilePath()).value_or(""));
        // Each line is one JSON object, in the order written; a file that can't be read gives an
        // empty list, but a malformed line throws.
        for (std::string line; std::getline(text, line);) names.push_back(nlohmann::json::parse(line)["event"]);
        return names;
    }
};

TEST_F(AnalyticsWiringTest, EveryListedControlExistsAndReportsItsEvent) {
    EXPECT_FALSE(platform::Log::Contains("Analytics: no control")) << "a listed path names no button";
    for (const scene::AnalyticsEvent& event : scene::AnalyticsEvents()) {
        platform::GameObject* control = scene.Find(event.controlPath);
        ASSERT_NE(control, nullptr) << event.controlPath;
        ASSERT_NE(control->GetComponent<platform::Button>(), nullptr) << event.controlPath;
    }
    Tap("Canvas/TabBar/Shop");
    Tap("Canvas/TabBar/Shop");
    Tap("Canvas/TabBar/Account");
    EXPECT_EQ(Events(), (std::vector<std::string>{"tab_shop", "tab_shop", "tab_account"})) << "no de-duplication";
    EXPECT_TRUE(platform::Log::Contains("tab_shop was reported to analytics"));
}

TEST_F(AnalyticsWiringTest, TurnedOffOnTheSettingsPageNothingIsReportedAndTheChoiceIsKept) {
    Tap("Canvas/TabBar/Settings");
    Tap("Canvas/Pages/Settings/Card/Analytics");
    EXPECT_FALSE(scene.Find("Canvas/Pages/Settings/Card/Analytics/Check")->IsActiveSelf());
    Tap("Canvas/TabBar/Shop");
    EXPECT_EQ(Events(), std::vector<std::string>{"tab_settings"}) << "only the event before the switch";
    // The fallback of 1 makes this fail if the choice was never stored.
    EXPECT_EQ(services.prefs.GetInt(SendAnalyticsEvent::PreferenceKey, 1), 0);
    EXPECT_FALSE(SendAnalyticsEvent::IsOn());
}

TEST_F(AnalyticsWiringTest, AnEmptyNameIsReportedAndLogsOnlyTheNote) {
    platform::Log::ClearRecent();
    SendAnalyticsEvent sender;
    sender.Send("");
    EXPECT_EQ(Events(), std::vector<std::string>{""});
    EXPECT_TRUE(platform::Log::Contains(SendAnalyticsEvent::LogNote));
}

}  // namespace
