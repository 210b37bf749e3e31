// The game's own scene: the mini-games page has its tab, the casino and the clicker hang on their
// tiles and open their screens, and Escape leaves a spinning casino open.
#include <gtest/gtest.h>

#include "minigames/casino/Casino.h"
#include "minigames/clicker/Clicker.h"
#include "platform/widgets/Button.h"
#include "support/RealGameScene.h"
#include "ui/Closable.h"
#include "ui/EscapeToClose.h"

namespace {

// Works on the complete game scene and reaches its objects by full path, so renaming or moving an
// object there breaks these tests.
class MiniGamesSceneTest : public ::testing::Test {
protected:
    platform::Button& ButtonAt(const std::string& path) {
        platform::GameObject* object = game.scene.Find(path);
        EXPECT_NE(object, nullptr) << path;
        return *object->GetComponent<platform::Button>();
    }
    platform::GameObject& At(const std::string& path) { return *game.scene.Find(path); }

    testsupport::RealGameScene game;
};

TEST_F(MiniGamesSceneTest, TheCasinoAndTheClickerOpenFromTheirTilesAndClose) {
    game.Tap("Canvas/TabBar/MiniGames");
    for (const std::string name : {"Casino", "Clicker"}) {
        SCOPED_TRACE(name);
        const std::string tile = "Canvas/Pages/MiniGames/Tiles/" + name;
        EXPECT_TRUE(ButtonAt(tile).interactable);
        EXPECT_FALSE(At(tile + "/Coming").IsActiveSelf());
        // One reference serves before, during and after the visit, since the screen is switched on
        // and off rather than rebuilt.
        platform::GameObject& screen = At("Canvas/" + name);
        EXPECT_FALSE(screen.IsActiveSelf());
        game.Tap(tile);
        EXPECT_TRUE(screen.IsActiveSelf());
        game.Tap("Canvas/" + name + "/Close");
        EXPECT_FALSE(screen.IsActiveSelf());
    }
    ASSERT_NE(Clicker::instance, nullptr);
    // The clicker must hold the very button that the player taps, so addresses are compared.
    EXPECT_EQ(Clicker::instance->click, &ButtonAt("Canvas/Clicker/Tap"));
    EXPECT_EQ(Clicker::instance->bonust, 1);
}

// Escape acts on the topmost open panel, one per press, and TopPanel tells which it is. During the
// spin a press changes nothing; later the first closes the odds and the second the casino.
TEST_F(MiniGamesSceneTest, EscapeLeavesASpinningCasinoOpenAndThenClosesTheOddsBeforeTheScreen) {
    auto* escape = At("Canvas").GetComponent<EscapeToClose>();
    ASSERT_NE(escape, nullptr);
    game.Tap("Canvas/TabBar/MiniGames");
    game.Tap("Canvas/Pages/MiniGames/Tiles/Casino");
    platform::GameObject& casino = At("Canvas/Casino");
    EXPECT_EQ(&escape->TopPanel()->Object(), &casino);
    game.Input().TypeInto(At("Canvas/Casino/Bet"), "0");  // a fresh player has no Gold; 0 is a bet
    game.Frames(2);
    game.Tap("Canvas/Casino/Spin");
    Casino* logic = casino.GetScene()->Find("Managers")->GetComponent<Casino>();
    ASSERT_TRUE(logic->IsSpinning());
    game.PressKey("Escape");
    EXPECT_TRUE(casino.IsActiveSelf()) << "the spin is not abandoned";
    // Runs at most 1200 frames, 20 s at 60 frames a second, so a spin that never stops fails the
    // check below instead of hanging the test.
    for (int frame = 0; frame < 60 * 20 && logic->IsSpinning(); ++frame) game.Frames();
    ASSERT_FALSE(logic->IsSpinning());
    game.Tap("Canvas/Casino/OddsButton");
    EXPECT_EQ(&escape->TopPanel()->Object(), &At("Canvas/Casino/Odds"));
    game.PressKey("Escape");
    EXPECT_FALSE(At("Canvas/Casino/Odds").IsActiveSelf());
    EXPECT_TRUE(casino.IsActiveSelf());
    game.PressKey("Escape");
    EXPECT_FALSE(casino.IsActiveSelf());
}

}  // namespace
