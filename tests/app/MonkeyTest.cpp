// The monkey over the real scene: the same seed plays the same game, and a broken rule or an
// exception in a hook ends the run with the seed, the event number and the events before it.
#include <gtest/gtest.h>

#include <sstream>
#include <stdexcept>

#include "app/GameHost.h"
#include "app/HeadlessRunner.h"
#include "app/Monkey.h"
#include "cases/CaseLogic.h"
#include "catalogue/PlayerData.h"
#include "catalogue/SaveCodec.h"
#include "catalogue/mainDB.h"
#include "inventory/InventoryEngine.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "support/TempDir.h"

namespace {

struct MonkeyGame {
    testsupport::TempDir data;
    app::GameHost host{Options()};
    app::HeadlessRunner runner{host, out};
    std::ostringstream out, err;

    MonkeyGame() { host.Start(); }
    app::RunOptions Options() const {
        app::RunOptions options;
        options.contentDir = BRASKLIN_CONTENT_DIR;
        options.headless = true;
        options.dataDir = data.Path().string();
        options.seed = 9;
        return options;
    }
    bool Run(int64_t events, uint64_t seed = 4) { return app::Monkey(host, runner, seed).Run(events, err); }
};

TEST(MonkeyTest, TheSameSeedPlaysTheSameGame) {
    std::string saves[2];
    for (std::string& save : saves) {
        MonkeyGame game;
        ASSERT_TRUE(game.Run(400)) << game.err.str();
        // The save is read through the global instance, so this has to happen inside the loop
        // body, while this round's game is still alive.
        save = EncodeSaveJson(PlayerData::instance->saveData);
    }
    EXPECT_EQ(saves[0], saves[1]);
    // Without this check, two games in which no event had any effect would also compare equal.
    EXPECT_NE(saves[0], EncodeSaveJson(SaveData{})) << "four hundred events changed nothing";
}

TEST(MonkeyTest, ABrokenRuleStopsTheRunWithTheSeedTheEventAndTheEventsBefore) {
    MonkeyGame game;
    ASSERT_TRUE(game.Run(30)) << game.err.str();
    // The first thirty events show that the rules hold beforehand, so the failure below comes from
    // this value alone. The second run uses seed 77 to show that the report names the seed it was
    // given.
    PlayerData::instance->saveData.selectedWeapon = 999;
    EXPECT_FALSE(game.Run(30, 77));
    const std::string report = game.err.str();
    EXPECT_NE(report.find("monkey: seed 77, event 1: selectedWeapon 999 names no weapon entry"), std::string::npos)
        << report;
    EXPECT_NE(report.find("the last 1 events:\n  #1 "), std::string::npos) << report;
}

TEST(MonkeyTest, ACaseSpinThatEndsWithoutADropIsABrokenRule) {
    MonkeyGame game;
    const std::string name = mainDB::instance->caseDB_.at(0).name;
    InventoryEngine::instance->CreateCase(name, false);
    game.runner.RunFrames(2);
    CaseLogic& cases = *CaseLogic::instance;
    cases.OpenCasino(game.host.GetScene().Find("Canvas/Pages/Inventory/Scroll/Viewport/Content/0"));
    game.runner.RunFrames(2);
    cases.Spin();
    ASSERT_TRUE(cases.IsSpinning());
    // The case leaves the inventory under the spin: the strip stops with nothing to open.
    InventoryEngine::instance->DestroyContent(0);
    cases.Skip();
    EXPECT_FALSE(game.Run(5));
    EXPECT_NE(game.err.str().find("event 1: a case spin ended without a drop"), std::string::npos) << game.err.str();
}

class ThrowsEveryFrame : public platform::ComponentOf<ThrowsEveryFrame> {
public:
    void OnFrame() override { throw std::runtime_error("broken hook"); }
};

TEST(MonkeyTest, AnExceptionInAHookIsABrokenRule) {
    MonkeyGame game;
    ASSERT_TRUE(game.Run(20)) << game.err.str();
    // The thrower joins only after twenty clean events, so the next run meets the exception while
    // handling its first event.
    game.host.GetScene().CreateObject("Thrower").AddComponent<ThrowsEveryFrame>();
    EXPECT_FALSE(game.Run(20));
    EXPECT_NE(game.err.str().find("event 1: an exception escaped a hook: Exception in "), std::string::npos)
        << game.err.str();
    EXPECT_NE(game.err.str().find("broken hook"), std::string::npos);
}

}  // namespace
