// The casino through its real screen: the bet gate, the payout, experience, the loss streak and
// soft mode (also across a restart), the shared spin counter, the labels and the disclosed odds.
#include <gtest/gtest.h>

#include "catalogue/SaveFile.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"
#include "support/MiniGameScene.h"
#include "support/TempDir.h"

namespace {

// Draws that pick each kind from the real table (outside soft mode).
constexpr int LoseAll = 8000;   // cell 0: -100 .. -50
constexpr int LoseSome = 3000;  // cell 1: -50 .. 0
constexpr int Even = 1000;      // cell 2: 0 .. 50
constexpr int Win = 500;        // cell 3: 50 .. 100

class CasinoTest : public ::testing::Test {
protected:
    void SetUp() override {
        screen.Save().gold = 1000;
        screen.Load();
    }
    double Gold() { return screen.Save().gold; }
    const platform::GameObject& Cell(int index) {
        return *screen.casinoScreen.strip->Child(static_cast<size_t>(index));
    }
    const platform::Text& LabelOf(int index) { return *Cell(index).Child(0)->GetComponent<platform::Text>(); }

    testsupport::TempDir dir;
    testsupport::MiniGameScene screen{dir.Path()};
};

TEST_F(CasinoTest, ASpinPaysTheBetChangedByTheResultAndGrantsExperience) {
    screen.casinoScreen.frame.screen->SetActive(true);
    screen.ScriptSpin(Win, 75);
    screen.casinoScreen.bet->SetText("100");
    screen.casino->Spin();
    EXPECT_TRUE(screen.casino->IsSpinning());
    EXPECT_DOUBLE_EQ(Gold(), 900);
    EXPECT_EQ(screen.Save().points, 100);
    EXPECT_TRUE(screen.casinoScreen.shieldPanel->IsActiveSelf());
    EXPECT_FALSE(screen.casinoScreen.spinButton->interactable);
    EXPECT_EQ(Cell(33).Name(), "75");
    EXPECT_EQ(LabelOf(33).text, "+75%");
    EXPECT_EQ(LabelOf(33).color, screen.casino->prizeColor[3]);
    EXPECT_EQ(LabelOf(20).text, "+1000%") << "a decoy";
    EXPECT_EQ(LabelOf(3).text, " ") << "the plain cells stay blank";
    screen.RunUntilStopped();
    EXPECT_DOUBLE_EQ(Gold(), 1075);
    EXPECT_EQ(screen.casinoScreen.lastPrize->text, "Last prize: 175.00 G");
    EXPECT_TRUE(screen.casinoScreen.lastPrize->Object().IsActiveSelf());
    EXPECT_FALSE(screen.casinoScreen.shieldPanel->IsActiveSelf());
    EXPECT_TRUE(screen.casinoScreen.spinButton->interactable);
    EXPECT_NEAR(screen.casinoScreen.strip->rect.anchoredPosition.x, CasinoStripLayout::StartPosition.x, 1e-3f)
        << "back at rest";
    EXPECT_EQ(screen.casinoScreen.frame.gold->text, "1075.00");
    EXPECT_EQ(screen.game.services.prefs.GetInt("countcase"), 1);
}

TEST_F(CasinoTest, TextThatIsNoBetAndABetAboveTheBalanceMoveNothing) {
    // The field itself takes digits only; the casino must refuse the rest on its own too.
    screen.casinoScreen.bet->contentType = platform::InputContentType::Standard;
    // 1001 is one above the balance, and 99999999999 does not fit a 32-bit int. A refused bet
    // takes nothing, so each text meets the same 1000 Gold.
    for (const char* text : {"", "   ", "-5", "abc", "1001", "99999999999"}) {
        SCOPED_TRACE(text);
        screen.casinoScreen.bet->SetText(text);
        screen.casino->Spin();
        EXPECT_FALSE(screen.casino->IsSpinning());
        EXPECT_DOUBLE_EQ(Gold(), 1000);
        EXPECT_EQ(screen.Save().points, 0);
    }
    EXPECT_TRUE(screen.offerPanel->IsActiveSelf()) << "the gate offered its ads for the bet of 1001";
    EXPECT_EQ(screen.game.Random().ScriptedLeft(), 0u);
}

TEST_F(CasinoTest, ABetOfZeroSpinsPaysNothingAndStillGrantsExperience) {
    screen.SpinWith("0", Win, 80);
    EXPECT_DOUBLE_EQ(Gold(), 1000);
    EXPECT_EQ(screen.Save().points, 100);
    EXPECT_EQ(screen.casinoScreen.lastPrize->text, "Last prize: 0.00 G");
}

TEST_F(CasinoTest, TheWholeBalanceCanBeBet) {
    screen.casinoScreen.frame.screen->SetActive(true);
    screen.ScriptSpin(LoseAll, -100);
    screen.casinoScreen.bet->SetText("1000");
    screen.casino->Spin();
    EXPECT_DOUBLE_EQ(Gold(), 0);
    screen.RunUntilStopped();
    EXPECT_DOUBLE_EQ(Gold(), 0) << "-100 % pays nothing";
}

// 0 is the shared edge of cell 1 (-50 to 0) and cell 2 (0 to 50), so the percent alone cannot tell
// a loss. The drawn cell decides: the streak goes from 0 to 1 on the first spin and stays there on
// the second.
TEST_F(CasinoTest, ZeroPercentCountsAsALossOnlyFromCellOne) {
    screen.SpinWith("100", LoseSome, 0);
    EXPECT_EQ(screen.Save().loseStrike, 1);
    EXPECT_DOUBLE_EQ(Gold(), 1000) << "0 % pays the bet back";
    screen.SpinWith("100", Even, 0);
    EXPECT_EQ(screen.Save().loseStrike, 1);
    EXPECT_DOUBLE_EQ(Gold(), 1000);
}

// The streak counts losses that need not follow each other. Here it runs 1, 2, 2, 3, as the win
// neither adds to it nor clears it, and the last loss shows upChances.
TEST_F(CasinoTest, AWinOutsideSoftModeLeavesTheStreak) {
    screen.SpinWith("10", LoseAll, -60);
    screen.SpinWith("10", LoseSome, -10);
    screen.SpinWith("10", Win, 60);
    screen.SpinWith("10", LoseAll, -70);
    EXPECT_EQ(screen.Save().loseStrike, 3);
    EXPECT_TRUE(screen.casinoScreen.upChances->IsActiveSelf());
}

TEST_F(CasinoTest, TheThirdLossTurnsSoftModeOnAndTheFirstNonLosingSpinEndsIt) {
    screen.Save().loseStrike = 2;
    screen.SpinWith("10", LoseAll, -60);
    EXPECT_EQ(screen.Save().loseStrike, 3);
    EXPECT_TRUE(screen.casinoScreen.upChances->IsActiveSelf()) << "shown when the third losing spin stops";
    // The stop of the third loss only shows upChances. The flag and the raised table come with the
    // next spin, before its draw.
    EXPECT_FALSE(screen.casino->soft);
    // Soft mode: a loss keeps it on, and 2000 is cell 2 now (it would be cell 1).
    screen.SpinWith("10", 7500, -75);
    EXPECT_TRUE(screen.casino->soft);
    EXPECT_FLOAT_EQ(screen.casino->chances[2], 20);
    EXPECT_EQ(screen.Save().loseStrike, 4);
    screen.SpinWith("10", 2000, 10);
    EXPECT_FALSE(screen.casino->soft);
    EXPECT_FLOAT_EQ(screen.casino->chances[2], 9);
    EXPECT_EQ(screen.Save().loseStrike, 0);
    EXPECT_FALSE(screen.casinoScreen.upChances->IsActiveSelf());
    EXPECT_DOUBLE_EQ(Gold(), 1000 - 30 + 4 + 2.5 + 11);
}

TEST_F(CasinoTest, AStreakSavedAtThreeRunsTheFirstSpinAfterARestartInSoftMode) {
    screen.Save().loseStrike = 3;
    screen.game.player->SaveData();
    screen.game.player->WaitForSaves();
    testsupport::MiniGameScene again(dir.Path());
    again.Load();
    EXPECT_EQ(again.Save().loseStrike, 3);
    EXPECT_FALSE(again.casinoScreen.upChances->IsActiveSelf()) << "not shown again after the restart";
    again.SpinWith("10", 2000, 10);  // cell 2 only in soft mode
    EXPECT_EQ(again.Save().loseStrike, 0);
    EXPECT_FALSE(again.casino->soft);
    EXPECT_EQ(again.casinoScreen.lastPrize->text, "Last prize: 11.00 G");
}

TEST_F(CasinoTest, EveryFifthSpinOrCaseOpeningAsksForAnInterstitial) {
    screen.Frames(120);  // an interstitial is loaded
    ASSERT_TRUE(screen.inter->HasInterstitial());
    // From 3, the first spin makes it 4 and shows nothing, the second makes it 5 and asks. The
    // counter lives in the prefs, not in the save.
    screen.game.services.prefs.SetInt("countcase", 3);  // three case openings before
    screen.SpinWith("1", Win, 50);
    screen.Frames(2);
    EXPECT_FALSE(screen.game.services.adNetwork.CurrentlyShowing().has_value());
    screen.SpinWith("1", Win, 50);
    screen.Frames(2);
    EXPECT_EQ(screen.game.services.prefs.GetInt("countcase"), 5);
    EXPECT_TRUE(screen.game.services.adNetwork.CurrentlyShowing().has_value());
}

TEST_F(CasinoTest, ChangingTheLanguageRewritesTheLastPrizeAlsoBeforeTheFirstSpin) {
    ASSERT_TRUE(LocalizationManager::instance->LoadLocalizedText("ru_RU"));
    EXPECT_EQ(screen.casinoScreen.lastPrize->text, "Последний выигрыш: 0.00 G");
    screen.SpinWith("100", Win, 50);
    ASSERT_TRUE(LocalizationManager::instance->LoadLocalizedText("en_US"));
    EXPECT_EQ(screen.casinoScreen.lastPrize->text, "Last prize: 150.00 G");
}

// The result is decided before the strip moves: a ray that cannot read it pays what was drawn.
TEST_F(CasinoTest, APointerThatReadsNoPercentPaysTheDrawnResult) {
    screen.casinoScreen.frame.screen->SetActive(true);
    screen.ScriptSpin(Win, 100);
    screen.casinoScreen.bet->SetText("10");
    screen.casino->Spin();
    // Renamed after Spin has written the result and before the pointer reads it at the stop. The
    // payout is still 10 * 2 = 20, so 1000 - 10 + 20 = 1010.
    screen.casinoScreen.strip->Child(33)->SetName("not a percent");
    screen.RunUntilStopped();
    EXPECT_DOUBLE_EQ(Gold(), 1010);
    EXPECT_TRUE(platform::Log::Contains("names no percent"));
}

TEST_F(CasinoTest, TheScreenStaysOpenWhileTheStripRuns) {
    screen.casinoScreen.frame.screen->SetActive(true);
    screen.ScriptSpin(Win, 100);
    screen.casinoScreen.bet->SetText("10");
    screen.casino->Spin();
    screen.casinoScreen.frame.closeButton->onClick.Invoke();
    EXPECT_TRUE(screen.casinoScreen.frame.screen->IsActiveSelf());
    screen.RunUntilStopped();
    screen.casinoScreen.frame.closeButton->onClick.Invoke();
    EXPECT_FALSE(screen.casinoScreen.frame.screen->IsActiveSelf());
}

// Soft mode moves 11 points of chance from cell 0 (37.85 to 26.85) to cell 2 (9 to 20). In the
// middle of their ranges these cells pay back 25 % and 125 % of the bet, so the payback grows by
// 11 * 1.0 = 11 points, from 73.8 to 84.8.
TEST_F(CasinoTest, TheOddsPanelTellsTheTablesTheDrawUsesSoftModeIncluded) {
    screen.Save().loseStrike = 3;
    screen.SpinWith("10", 7500, -80);  // soft mode on, the table raised
    ASSERT_TRUE(screen.casino->soft);
    screen.odds->Open();
    EXPECT_TRUE(screen.casinoScreen.oddsPanel->IsActiveSelf());
    EXPECT_EQ(screen.casinoScreen.payback->text, "73.8%");
    EXPECT_EQ(screen.casinoScreen.softPayback->text, "84.8%");
    EXPECT_EQ(screen.casinoScreen.oddsRows[0].chance->text, "37.85%");
    EXPECT_EQ(screen.casinoScreen.oddsRows[0].softChance->text, "26.85%");
    EXPECT_EQ(screen.casinoScreen.oddsRows[2].softChance->text, "20.00%");
    EXPECT_EQ(screen.casinoScreen.oddsRows[7].chance->text, "0.03%");
    EXPECT_EQ(screen.casinoScreen.oddsRows[7].swatch->color, screen.casino->prizeColor[7]);
    // An edited table is disclosed as edited: the panel reads the casino's own numbers.
    screen.casino->chances = {0, 0, 0, 0, 0, 0, 0, 100};
    // With soft cleared, the edited table counts as the ordinary one. All chance sits on cell 7,
    // whose +1000 % returns the bet plus ten times as much, hence 1100 %.
    screen.casino->soft = false;
    screen.odds->Open();
    EXPECT_EQ(screen.casinoScreen.payback->text, "1100.0%");
    screen.odds->Close();
    EXPECT_FALSE(screen.casinoScreen.oddsPanel->IsActiveSelf());
}

}  // namespace
