#include <gtest/gtest.h>

#include "platform/core/Scene.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "scene/minigames/MiniGamesHub.h"

namespace {

// Members are initialised in this order, and each needs the one before it: the scene makes pages,
// and the hub is built in pages.
struct MiniGamesHubTest : ::testing::Test {
    platform::Scene scene;
    platform::GameObject& pages = scene.CreateObject("Pages");
    scene::MiniGamesHub hub = scene::BuildMiniGamesHub(pages);

    platform::Button& TileButton(std::string_view name) {
        return *hub.tiles->Find(name)->GetComponent<platform::Button>();
    }
};

TEST_F(MiniGamesHubTest, EveryGameHasATileWithItsPictureAndAComingMarkUntilItIsHung) {
    ASSERT_EQ(hub.page, pages.Find("MiniGames"));
    ASSERT_EQ(hub.tiles->ChildCount(), scene::MiniGameTiles.size());
    for (std::string_view name : scene::MiniGameTiles) {
        SCOPED_TRACE(std::string(name));
        const platform::GameObject* tile = hub.tiles->Find(name);
        ASSERT_NE(tile, nullptr);
        EXPECT_EQ(tile->Find("Picture")->GetComponent<platform::Image>()->sprite.name,
                  "art/minigame/" + std::string(name));
        EXPECT_TRUE(tile->Find("Coming")->IsActiveSelf());
        EXPECT_FALSE(TileButton(name).interactable);
    }
}

TEST_F(MiniGamesHubTest, AHungGameOpensFromItsTileAndOnlyThatTileChanges) {
    int opened = 0;
    ASSERT_TRUE(scene::HangMiniGame(hub, "Clicker", [&opened] { ++opened; }));
    platform::Button& clicker = TileButton("Clicker");
    EXPECT_TRUE(clicker.interactable);
    EXPECT_FALSE(hub.tiles->Find("Clicker/Coming")->IsActiveSelf());
    clicker.onClick.Invoke();
    EXPECT_EQ(opened, 1);
    EXPECT_FALSE(TileButton("Casino").interactable);
    EXPECT_TRUE(hub.tiles->Find("Casino/Coming")->IsActiveSelf());
}

TEST_F(MiniGamesHubTest, AScreenHungOnATileIsShownByIt) {
    platform::GameObject& screen = scene.CreateObject("Screen");
    screen.SetActive(false);
    ASSERT_TRUE(scene::HangMiniGame(hub, "BombCode", screen));
    TileButton("BombCode").onClick.Invoke();
    EXPECT_TRUE(screen.IsActiveSelf());
}

TEST_F(MiniGamesHubTest, AnUnknownTileOrAnEmptyHandlerChangesNothing) {
    EXPECT_FALSE(scene::HangMiniGame(hub, "Roulette", [] {}));
    // An empty std::function throws when called, so it is refused on hanging and the tile stays
    // locked.
    EXPECT_FALSE(scene::HangMiniGame(hub, "Casino", std::function<void()>{}));
    EXPECT_FALSE(TileButton("Casino").interactable);
}

}  // namespace
