#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "catalogue/AccountEngine.h"
#include "catalogue/BalanceFormat.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/InputField.h"
#include "platform/widgets/Slider.h"
#include "platform/widgets/Text.h"
#include "support/GameTestScene.h"
#include "support/TempDir.h"

using Currency = mainDBTypes::Currency;
using platform::GameObject;

namespace {

// An account panel with every reference wired, as the scene builds it.
struct AccountFixture {
    // Only builds and wires the objects. Nothing is loaded until Start, which leaves room to
    // change the save in between.
    explicit AccountFixture(const std::filesystem::path& dir) : game(dir) {
        GameObject& panel = game.scene.CreateObject("Account");
        auto text = [&](const char* name) { return &panel.AddChild(name).AddComponent<platform::Text>(); };
        account = &game.managers->AddComponent<AccountEngine>();
        account->gold = text("Gold");
        account->coin = text("Coin");
        account->lvl = text("Level");
        account->lvlInfo = text("LevelInfo");
        account->titleName = text("TitleName");
        account->titleImage = &panel.AddChild("TitleImage").AddComponent<platform::Image>();
        account->avatarImage = &panel.AddChild("Avatar").AddComponent<platform::Image>();
        account->bgSprite = &panel.AddChild("AvatarBackdrop").AddComponent<platform::Image>();
        account->lvlSlider = &panel.AddChild("Progress").AddComponent<platform::Slider>();
        account->userProperties = {&panel.AddChild("Id").AddComponent<platform::InputField>(),
                                   &panel.AddChild("Name").AddComponent<platform::InputField>()};
        account->avatar = &panel.AddChild("Picker");
        // Three picker entries are enough to see that the pictures are filled in by position; the
        // range of avatar ids does not depend on this number.
        for (int i = 0; i < 3; ++i) account->avatar->AddChild(std::to_string(i)).AddComponent<platform::Image>();
        account->avatarMain = &panel.AddChild("Changer");
        account->adPanel = &panel.AddChild("OfferPanel");
        // Starts closed, so an active panel after a purchase can only mean that the purchase
        // opened it.
        account->adPanel->SetActive(false);
        account->vk = &panel.AddChild("Community");
        account->tg = &panel.AddChild("Channel");
        account->pm = &panel.AddChild("Rate");
        account->links = {"https://a.example/vk", "https://a.example/tg", "https://a.example/pm"};
    }
    // Values that the first frame should read or correct must be put in the save before this call.
    // The frame after loading is what draws the panel.
    void Start() {
        game.Load();
        game.Frames(1);
    }
    // Returns a reference to the live save, so writing through it changes the player directly and
    // does not go through SetGold or SetCoin.
    SaveData& Save() { return game.player->saveData; }

    testsupport::GameTestScene game;
    AccountEngine* account = nullptr;
};

// The folder belongs to the test and not to the account fixture, so a second fixture in the same
// test finds the files of the first.
struct AccountEngineTest : ::testing::Test {
    testsupport::TempDir dir;
};

}  // namespace

TEST_F(AccountEngineTest, CheckedSpendPaysExactlyOrRefusesAndOpensTheOfferPanel) {
    struct Case {
        double gold, coin, price;
        Currency currency;
        bool paid;
        double goldAfter, coinAfter;
    };
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const Case cases[] = {
        {100, 0, 100, Currency::Gold, true, 0, 0},        {99.99, 500, 100, Currency::Gold, false, 99.99, 500},
        {500, 100, 30, Currency::Coin, true, 500, 70},    {500, 20, 30, Currency::Coin, false, 500, 20},
        {100, 100, -50, Currency::Gold, false, 100, 100}, {100, 100, nan, Currency::Coin, false, 100, 100},
    };
    for (const Case& c : cases) {
        AccountFixture fixture(dir.Path());
        fixture.Start();
        fixture.game.player->SetGold(c.gold);
        fixture.game.player->SetCoin(c.coin);
        EXPECT_EQ(fixture.account->EditCurrencyValues(c.price, c.currency), c.paid) << c.price;
        EXPECT_DOUBLE_EQ(fixture.Save().gold, c.goldAfter);
        EXPECT_DOUBLE_EQ(fixture.Save().coin, c.coinAfter);
        // Only a short balance opens the offer; an invalid amount is a caller's fault, not the player's.
        const bool shortBalance = !c.paid && c.price > 0;
        EXPECT_EQ(fixture.account->adPanel->IsActiveSelf(), shortBalance) << c.price;
    }
}

TEST_F(AccountEngineTest, BalancesRedrawOnEveryChange) {
    AccountFixture fixture(dir.Path());
    fixture.Start();
    // Set through the player after the panel is drawn, so the labels can only be right if the
    // change itself redraws them.
    fixture.game.player->SetGold(1234.5);
    fixture.game.player->SetCoin(2500);
    EXPECT_EQ(fixture.account->gold->text, "1234.50");
    EXPECT_EQ(fixture.account->coin->text, "2500");
}

// A level takes 500 points. From level 3, 480 + 100 = 580 gives level 4 with 0 points, and the 80
// left over are lost; even 5000 points raise a single level. Reaching 500 exactly is enough, as
// 499 + 1 at level 48 shows. At 49, the last level, the points are held at 0.
TEST_F(AccountEngineTest, ExperienceRaisesAtMostOneLevelAndDropsTheRest) {
    struct Case {
        // Levels are stored from zero, while the labels, titles and title pictures count from one,
        // so a stored 3 is shown as "4".
        int lvl, points, exp;
        int lvlAfter, pointsAfter;
        std::string levelLabel, info;
    };
    const Case cases[] = {
        {3, 480, 100, 4, 0, "5", "0|500"},
        {3, 100, 100, 3, 200, "4", "200|500"},
        {0, 0, 5000, 1, 0, "2", "0|500"},
        {49, 300, 100, 49, 0, "50", "MAX"},
        {48, 499, 1, 49, 0, "50", "MAX"},
        {70, 10, 0, 49, 0, "50", "MAX"},  // a damaged save cannot leave the 50 levels
        {-4, 10, 0, 0, 10, "1", "10|500"},
    };
    for (const Case& c : cases) {
        AccountFixture fixture(dir.Path());
        // Written before the start because the first frame already applies the level rules. There
        // 70 is brought down to 49 and -4 up to 0, where the 10 points are kept.
        fixture.Save().lvl = c.lvl;
        fixture.Save().points = c.points;
        fixture.Start();  // the first frame draws the panel with UpdateLvlValues(0)
        fixture.account->UpdateLvlValues(c.exp);
        EXPECT_EQ(fixture.Save().lvl, c.lvlAfter) << c.lvl << "+" << c.exp;
        EXPECT_EQ(fixture.Save().points, c.pointsAfter) << c.lvl << "+" << c.exp;
        EXPECT_EQ(fixture.account->lvl->text, c.levelLabel);
        EXPECT_EQ(fixture.account->lvlInfo->text, c.info);
        EXPECT_EQ(fixture.account->titleName->text, "Title " + std::to_string(c.lvlAfter + 1));
        EXPECT_EQ(fixture.account->titleImage->sprite.name, "title/" + std::to_string(c.lvlAfter + 1));
    }
}

// Adding zero experience on the first frame still runs the level check. 650 points pass the 500
// needed, so level 2 becomes 3 and the remaining 150 are dropped, not carried over.
TEST_F(AccountEngineTest, FirstFrameRaisesALevelThatTheSavedPointsAlreadyReach) {
    AccountFixture fixture(dir.Path());
    fixture.Save().lvl = 2;
    fixture.Save().points = 650;
    fixture.Start();
    EXPECT_EQ(fixture.Save().lvl, 3);
    EXPECT_EQ(fixture.Save().points, 0);
    EXPECT_EQ(fixture.account->lvlSlider->MaxValue(), 500);
}

// The reward adds 2500 of each currency, hides its own button and records a flag under the
// button's name. The two other offers stay visible.
TEST_F(AccountEngineTest, OneTimeRewardPaysOnceAndStaysHiddenAfterARestart) {
    {
        AccountFixture fixture(dir.Path());
        fixture.Start();
        fixture.account->RateGame();
        EXPECT_DOUBLE_EQ(fixture.Save().gold, 2500);
        EXPECT_DOUBLE_EQ(fixture.Save().coin, 2500);
        EXPECT_FALSE(fixture.account->pm->IsActiveSelf());
        EXPECT_TRUE(fixture.account->vk->IsActiveSelf());
        EXPECT_EQ(fixture.game.services.prefs.GetInt("pm"), 1);
        EXPECT_EQ(fixture.game.services.browser.Opened(), std::vector<std::string>{"https://a.example/pm"});
        // Pausing comes while the first game still exists; the second one, opened on the same
        // folder, must find both the balance and the flag.
        fixture.game.scene.Pause(true);
    }
    AccountFixture restarted(dir.Path());
    restarted.Start();
    EXPECT_FALSE(restarted.account->pm->IsActiveSelf());
    EXPECT_TRUE(restarted.account->tg->IsActiveSelf());
    // Still 2500 and not 5000: starting again must not pay the reward a second time.
    EXPECT_DOUBLE_EQ(restarted.Save().gold, 2500);
}

// The saved id 400 is replaced by 0 in the save itself, not just on screen, so the bad value does
// not survive the first frame.
TEST_F(AccountEngineTest, AvatarPickerShowsEveryAvatarAndASavedOneOutOfRangeFallsBack) {
    AccountFixture fixture(dir.Path());
    fixture.Save().avatarID = 400;
    fixture.Start();
    EXPECT_EQ(fixture.Save().avatarID, 0);
    EXPECT_EQ(fixture.account->avatarImage->sprite.name, "avatar/0");
    EXPECT_EQ(fixture.account->avatar->Child(2)->GetComponent<platform::Image>()->sprite.name, "avatar/2");
    fixture.account->OpenAvatarChanger();
    // Id 5 lies beyond the three picker entries of this fixture and is still accepted. Choosing
    // also redraws the backdrop and closes the changer.
    fixture.account->ChangeAvatar(5);
    EXPECT_EQ(fixture.Save().avatarID, 5);
    EXPECT_EQ(fixture.account->bgSprite->sprite.name, "avatar/5");
    EXPECT_FALSE(fixture.account->avatarMain->IsActiveSelf());
}

// Entry 0 holds the identifier and entry 1 the name, and UpdateName stores both. An empty name is
// kept as it is, and "007" keeps its zeros because the identifier is text.
TEST_F(AccountEngineTest, NameAndIdentifierAreShownAndStoredAsTyped) {
    AccountFixture fixture(dir.Path());
    fixture.Save().name = "Ёжик";
    fixture.Save().id = "42";
    fixture.Start();
    EXPECT_EQ(fixture.account->userProperties[1]->GetText(), "Ёжик");
    fixture.account->userProperties[1]->SetText("");
    fixture.account->userProperties[0]->SetText("007");
    fixture.account->UpdateName();
    EXPECT_EQ(fixture.Save().name, "");
    EXPECT_EQ(fixture.Save().id, "007");
}

TEST(BalanceFormatTest, GoldHasTwoDecimalsAndCoinTheShortestPlainDecimalForm) {
    struct Case {
        double value;
        const char* gold;
        const char* coin;
    };
    const Case cases[] = {{0.5, "0.50", "0.5"},
                          {1234.5, "1234.50", "1234.5"},
                          {2500, "2500.00", "2500"},
                          {0, "0.00", "0"},
                          {0.1 + 0.2, "0.30", "0.30000000000000004"},
                          // Round balances never switch to an exponent, however large or small.
                          {100000, "100000.00", "100000"},
                          {1e7, "10000000.00", "10000000"},
                          {1e16, "10000000000000000.00", "10000000000000000"},
                          {2.5e-5, "0.00", "0.000025"}};
    for (const Case& c : cases) {
        EXPECT_EQ(FormatGold(c.value), c.gold);
        EXPECT_EQ(FormatCoin(c.value), c.coin);
    }
}
