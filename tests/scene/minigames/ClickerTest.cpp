// The clicker through its real screen: the labels of a fresh and of an edited save, a tap's pay and
// lock, the bonus multiplier, both upgrades paid in Gold up to "MAX LVL", the interstitial on every
// 40th tap of the save, the Space key and the language switch.
#include <gtest/gtest.h>

#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/PointerInput.h"
#include "platform/widgets/Text.h"
#include "support/MiniGameScene.h"
#include "support/TempDir.h"

namespace {

// Load is not called from SetUp, because tests first edit the save and the labels are built from
// it on loading. The scene uses the path of dir, so dir is declared first.
class ClickerTest : public ::testing::Test {
protected:
    void Load() {
        screen.Load();
        screen.clickerScreen.frame.screen->SetActive(true);
        screen.Frames();
    }
    const scene::ClickerScreenParts& Parts() const { return screen.clickerScreen; }
    Clicker& TheClicker() { return *screen.clicker; }
    SaveData& Save() { return screen.Save(); }
    // The key is only queued here; the frame that follows delivers it, so the result can be read
    // on return.
    void PressSpace() {
        screen.game.scene.GetSystem<platform::PointerInput>()->QueueKey("Space");
        screen.Frames();
    }

    testsupport::TempDir dir;
    testsupport::MiniGameScene screen{dir.Path()};
};

TEST_F(ClickerTest, AFreshSaveShowsLevelOneOnBothSides) {
    Load();
    EXPECT_EQ(Parts().gold.perTap->text, "0.25");
    EXPECT_EQ(Parts().coin.perTap->text, "1");
    EXPECT_EQ(Parts().gold.price->text, "10");
    EXPECT_EQ(Parts().coin.price->text, "10");
    EXPECT_EQ(Parts().gold.level->text, "1 / 20");
    EXPECT_EQ(Parts().clicks->text, "Total clicks: 0");
    EXPECT_EQ(Parts().frame.gold->text, "0.00");
    EXPECT_EQ(Clicker::instance, &TheClicker());
    EXPECT_EQ(TheClicker().bonust, 1);
}

// The lock lasts 0.1 s and a frame 1/60 s: after 5 frames (0.083 s) the button is still locked,
// after 7 (0.117 s) it is free.
TEST_F(ClickerTest, ATapPaysBothCurrenciesCountsAndLocksTheButtonForATenthOfASecond) {
    Load();
    TheClicker().Click();
    EXPECT_DOUBLE_EQ(Save().gold, 0.25);
    EXPECT_DOUBLE_EQ(Save().coin, 1);
    EXPECT_EQ(Save().clicks, 1);
    EXPECT_EQ(Parts().clicks->text, "Total clicks: 1");
    EXPECT_EQ(Parts().frame.gold->text, "0.25");
    EXPECT_EQ(Parts().frame.coin->text, "1");
    EXPECT_FALSE(Parts().tapButton->interactable);
    screen.Frames(5);  // 0.083 s
    EXPECT_FALSE(Parts().tapButton->interactable);
    screen.Frames(2);
    EXPECT_TRUE(Parts().tapButton->interactable);
}

// The pay is level times base times bonus: 4 * 0.25 * 5 = 5 Gold and 2 * 1 * 5 = 10 coins. The
// labels leave the bonus out and show 1 and 2.
TEST_F(ClickerTest, WithTheBonusATapPaysFiveTimesButThePerTapLabelsDoNotChange) {
    Save().goldClickLvl = 4;
    Save().coinClickLvl = 2;
    Load();
    TheClicker().bonust = 5;
    TheClicker().Click();
    EXPECT_DOUBLE_EQ(Save().gold, 5);
    EXPECT_DOUBLE_EQ(Save().coin, 10);
    EXPECT_EQ(Parts().gold.perTap->text, "1");
    EXPECT_EQ(Parts().coin.perTap->text, "2");
}

// Each side's price follows its own level. From 30 Gold the coin upgrade takes 10, and the first
// gold upgrade costs 10 as well, although the next coin one already costs 20.
TEST_F(ClickerTest, BothUpgradesArePaidInGoldAndRaiseTheirOwnLevel) {
    Save().gold = 30;
    Save().coin = 500;
    Load();
    TheClicker().UpgradeCoin();
    EXPECT_EQ(Save().coinClickLvl, 2);
    EXPECT_DOUBLE_EQ(Save().gold, 20);
    EXPECT_DOUBLE_EQ(Save().coin, 500);
    EXPECT_EQ(Parts().coin.perTap->text, "2");
    EXPECT_EQ(Parts().coin.price->text, "20");
    TheClicker().UpgradeGold();
    EXPECT_EQ(Save().goldClickLvl, 2);
    EXPECT_DOUBLE_EQ(Save().gold, 10);
    EXPECT_EQ(Parts().gold.perTap->text, "0.5");
    EXPECT_EQ(Parts().gold.level->text, "2 / 20");
    // 20 is due now, and only 10 is there: the gate refuses and offers its ads.
    TheClicker().UpgradeGold();
    EXPECT_EQ(Save().goldClickLvl, 2);
    EXPECT_DOUBLE_EQ(Save().gold, 10);
    EXPECT_TRUE(screen.offerPanel->IsActiveSelf());
}

TEST_F(ClickerTest, TheTopLevelReadsMaxAndFurtherUpgradesCostNothing) {
    // The price starts at 10 and doubles with each level, so the 19 upgrades from level 1 to 20
    // cost 10 * (2^19 - 1) = 5242870. The balance ends at exactly 0.
    Save().gold = 5242870;
    Load();
    for (int level = 1; level < 20; ++level) TheClicker().UpgradeGold();
    EXPECT_EQ(Save().goldClickLvl, 20);
    EXPECT_DOUBLE_EQ(Save().gold, 0);
    EXPECT_EQ(Parts().gold.price->text, "MAX LVL");
    EXPECT_EQ(Parts().gold.perTap->text, "5");
    Save().gold = 100;
    // The level is tested before the gate. A gate asked for more than these 100 Gold would have
    // opened the offer panel, as it does in the test above.
    TheClicker().UpgradeGold();
    EXPECT_EQ(Save().goldClickLvl, 20);
    EXPECT_DOUBLE_EQ(Save().gold, 100);
    EXPECT_FALSE(screen.offerPanel->IsActiveSelf());
}

// A level past the top also reads as the maximum but is not cut down: 400 still gives 400 coins a
// tap.
TEST_F(ClickerTest, ASavedLevelAtOrAboveTheTopOffersNoUpgrade) {
    Save().goldClickLvl = 20;
    Save().coinClickLvl = 400;
    Load();
    EXPECT_EQ(Parts().gold.price->text, "MAX LVL");
    EXPECT_EQ(Parts().coin.price->text, "MAX LVL");
    EXPECT_EQ(Parts().coin.perTap->text, "400");
}

TEST_F(ClickerTest, EveryFortiethTapOfTheSaveAsksForAnInterstitial) {
    Save().clicks = 38;
    Load();
    screen.Frames(120);  // an interstitial is loaded
    ASSERT_TRUE(screen.inter->HasInterstitial());
    TheClicker().Click();
    screen.Frames(2);
    EXPECT_FALSE(screen.game.services.adNetwork.CurrentlyShowing().has_value());
    // Waits out the 0.1 s lock of the first tap. That tap was the 39th, counted from the saved 38,
    // and asked for nothing; the next is the 40th.
    screen.Frames(10);
    TheClicker().Click();
    screen.Frames(2);
    EXPECT_EQ(Save().clicks, 40);
    EXPECT_TRUE(screen.game.services.adNetwork.CurrentlyShowing().has_value());
}

TEST_F(ClickerTest, SpaceTapsOnlyWhereAPointerTapWouldReachTheButton) {
    Load();
    PressSpace();
    EXPECT_EQ(Save().clicks, 1);
    PressSpace();
    EXPECT_EQ(Save().clicks, 1) << "locked for a tenth of a second";
    screen.Frames(7);
    PressSpace();
    EXPECT_EQ(Save().clicks, 2);
    // Unlocks the button first, so that only the cover can stop the next key. The cover is hidden
    // again before the screen is closed, for the same reason.
    screen.Frames(7);
    // Covered by a panel on top of the screen: the key passes as a tap would.
    screen.canvas->AddChild("Cover").rect = platform::RectLayout::Stretch();
    auto& cover = *screen.canvas->Find("Cover");
    cover.AddComponent<platform::Image>();
    PressSpace();
    EXPECT_EQ(Save().clicks, 2);
    cover.SetActive(false);
    Parts().frame.screen->SetActive(false);
    PressSpace();
    EXPECT_EQ(Save().clicks, 2) << "the screen is closed";
}

TEST_F(ClickerTest, ChangingTheLanguageRewritesTheTotalOfTaps) {
    Save().clicks = 12;
    Load();
    ASSERT_TRUE(LocalizationManager::instance->LoadLocalizedText("ru_RU"));
    EXPECT_EQ(Parts().clicks->text, "Всего кликов: 12");
    EXPECT_EQ(Parts().gold.perTap->text, "0.25");
}

}  // namespace
