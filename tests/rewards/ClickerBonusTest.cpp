/*
 * Checks the clicker's timed bonus: a reward numbered 1 multiplies tap earnings by five for two
 * minutes, shown by a countdown label. The tests run a real game scene frame by frame and read the
 * multiplier, the label and the gold a tap brings.
 */
#include <gtest/gtest.h>

#include "catalogue/PlayerData.h"
#include "minigames/clicker/Clicker.h"
#include "platform/widgets/Text.h"
#include "rewards/yads_rew_clickerBonus.h"
#include "support/RealGameScene.h"

namespace {

struct ClickerBonusTest : ::testing::Test {
    testsupport::RealGameScene game;
    // These references are bound after game is built, since the scene is what fills the two
    // instance pointers.
    yads_rew_clickerBonus& bonus = *yads_rew_clickerBonus::instance;
    Clicker& clicker = *Clicker::instance;

    // Converts seconds to frames at 60 per second; adding 0.5 rounds, so 0.2 s gives 12 frames
    // even if the product falls just short.
    void Run(double seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5); ++i) game.Frames();
    }
    // Gold one tap earns, after the tap button's lock has passed.
    double TapEarnings() {
        Run(0.2);
        const double before = PlayerData::instance->Gold();
        clicker.Click();
        return PlayerData::instance->Gold() - before;
    }
    bool LabelShown() const { return clicker.bonus->Object().IsActiveSelf(); }
};

TEST(ClickerBonusCountdown, ReadsMinutesAndSecondsInTwoDigits) {
    EXPECT_EQ(yads_rew_clickerBonus::CountdownText(120), "X5 02:00");
    EXPECT_EQ(yads_rew_clickerBonus::CountdownText(60), "X5 01:00");
    EXPECT_EQ(yads_rew_clickerBonus::CountdownText(59), "X5 00:59");
    EXPECT_EQ(yads_rew_clickerBonus::CountdownText(0), "X5 00:00");
}

TEST_F(ClickerBonusTest, TapsEarnFiveTimesAsMuchForTwoMinutes) {
    const double normal = TapEarnings();
    ASSERT_GT(normal, 0);
    EXPECT_FALSE(LabelShown());
    bonus.Rewarded(1);
    game.Frames();
    EXPECT_EQ(clicker.bonust, 5);
    EXPECT_TRUE(LabelShown());
    EXPECT_EQ(clicker.bonus->text, "X5 02:00");
    EXPECT_DOUBLE_EQ(TapEarnings(), 5 * normal);
    Run(60);
    // About 60.2 s have passed, counting the frames in TapEarnings, yet the label still reads a
    // full minute: it moves in whole seconds.
    EXPECT_EQ(clicker.bonus->text, "X5 01:00");
    // 60 + 61 s goes just past the 120 s limit.
    Run(61);
    EXPECT_EQ(clicker.bonust, 1);
    EXPECT_FALSE(LabelShown());
    EXPECT_DOUBLE_EQ(TapEarnings(), normal);
}

TEST_F(ClickerBonusTest, ASecondRewardStartsTheTwoMinutesAgainWithoutAddingUp) {
    bonus.StartBonus();
    Run(30);
    bonus.StartBonus();
    game.Frames();
    EXPECT_EQ(clicker.bonus->text, "X5 02:00");
    EXPECT_EQ(clicker.bonust, 5) << "never 25";
    Run(100);
    EXPECT_EQ(clicker.bonust, 5) << "130 s after the first reward, 100 s after the second";
    // 100 + 21 s passes the limit counted from the second reward.
    Run(21);
    EXPECT_EQ(clicker.bonust, 1);
}

TEST_F(ClickerBonusTest, OnlyItsOwnNumberStartsTheBonus) {
    bonus.Rewarded(2);
    game.Frames();
    EXPECT_EQ(clicker.bonust, 1);
    EXPECT_FALSE(bonus.IsBonusRunning());
}

}  // namespace
