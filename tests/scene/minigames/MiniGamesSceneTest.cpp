// The game's own scene: the mini-games page has its tab, and the casino and the clicker hang on
// their tiles and open their screens, which their components are wired to.
#include <gtest/gtest.h>

#include "minigames/casino/Casino.h"
#include "minigames/clicker/Clicker.h"
#include "platform/core/Scene.h"
#include "platform/services/Services.h"
#include "platform/widgets/Button.h"
#include "scene/GameScene.h"
#include "support/TempDir.h"

namespace {

struct MiniGamesSceneTest : ::testing::Test {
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

    void SetUp() override {
        platform::Services::Install(&services);
        scene::BuildGameScene(scene, services, {BRASKLIN_CONTENT_DIR, true});
        scene.Load();
        scene.Frame(1.0 / 60);
    }
    platform::Button& ButtonAt(const char* path) {
        platform::GameObject* object = scene.Find(path);
        EXPECT_NE(object, nullptr) << path;
        return *object->GetComponent<platform::Button>();
    }
};

TEST_F(MiniGamesSceneTest, TheCasinoAndTheClickerOpenFromTheirTiles) {
    ASSERT_NE(scene.Find("Canvas/TabBar/MiniGames"), nullptr);
    struct Case {
        const char* tile;
        const char* screen;
    };
    for (const Case& c : {Case{"Canvas/Pages/MiniGames/Tiles/Casino", "Canvas/Casino"},
                          Case{"Canvas/Pages/MiniGames/Tiles/Clicker", "Canvas/Clicker"}}) {
        SCOPED_TRACE(c.tile);
        platform::Button& tile = ButtonAt(c.tile);
        EXPECT_TRUE(tile.interactable);
        EXPECT_FALSE(scene.Find(std::string(c.tile) + "/Coming")->IsActiveSelf());
        platform::GameObject& screen = *scene.Find(c.screen);
        EXPECT_FALSE(screen.IsActiveSelf());
        tile.onClick.Invoke();
        EXPECT_TRUE(screen.IsActiveSelf());
        ButtonAt((std::string(c.screen) + "/Close").c_str()).onClick.Invoke();
        EXPECT_FALSE(screen.IsActiveSelf());
    }
    ASSERT_NE(Clicker::instance, nullptr);
    EXPECT_EQ(Clicker::instance->click, &ButtonAt("Canvas/Clicker/Tap"));
    EXPECT_EQ(Clicker::instance->bonust, 1);
    for (const char* path : {"Canvas/Casino/Spin", "Canvas/Casino/OddsButton", "Canvas/Casino/Odds/Box/Close",
                             "Canvas/Clicker/Tap", "Canvas/Clicker/GoldCard/Upgrade", "Canvas/Clicker/CoinCard/Upgrade"})
        EXPECT_GE(ButtonAt(path).onClick.ListenerCount(), 1u) << path;
}

}  // namespace
