/*
 * Drives the bomb code screen from its start to a planted bomb in a scene built by hand. Each test
 * scripts the random source first, because starting the screen draws a code, and completing one
 * draws a reward and then the next code. Digits go straight to the logic or arrive as queued key
 * names, which take effect when a frame runs. Results are read from labels, save data, the mixer's
 * history and the log lines that count interstitial requests; set-up clears history and log, so
 * counts start at zero.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "minigames/MiniGameScene.h"
#include "minigames/bomb/GameTwoLogic.h"
#include "minigames/bomb/KeypadKeys.h"
#include "platform/audio/AudioMixer.h"
#include "platform/audio/AudioSource.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"
#include "support/TempDir.h"

namespace {

using platform::GameObject;

// Notes, for every sound started, its name and how many interstitials had been asked for by then.
class OrderBackend : public platform::AudioBackend {
public:
    // The vector stays with the test and is held by reference, since the mixer takes over the
    // backend and the test reads the entries afterwards.
    explicit OrderBackend(std::vector<std::pair<std::string, int>>& played) : played(played) {}
    void Play(platform::AudioChannel, const platform::AudioClip& clip, float, bool) override {
        // The request count is static and comes from the log, so it can be taken here, at the
        // moment a sound starts, without a scene at hand.
        played.emplace_back(clip.Name(), minigamestest::MiniGameScene::InterstitialRequests());
    }
    void Stop(platform::AudioChannel) override {}
    void SetVolume(platform::AudioChannel, float) override {}
    void SetMasterVolume(float) override {}

private:
    std::vector<std::pair<std::string, int>>& played;
};

// The bomb code screen with its keypad: ten buttons on the screen, each typing its digit.
class GameTwoLogicTest : public ::testing::Test {
protected:
    void SetUp() override {
        GameObject& root = scene.game.scene.CreateObject("Bomb");
        root.rect = platform::RectLayout::Stretch();
        bomb = &root.AddComponent<GameTwoLogic>();
        bomb->maps = {{{"art/bomb/map0"}}, {{"art/bomb/map1"}}};
        bomb->BG = &root.AddChild("BG").AddComponent<platform::Image>();
        bomb->gold = &root.AddChild("Gold").AddComponent<platform::Text>();
        bomb->coin = &root.AddChild("Coin").AddComponent<platform::Text>();
        bomb->bombPlanted = &root.AddChild("Planted").AddComponent<platform::Text>();
        bomb->passwordSup = &root.AddChild("Code").AddComponent<platform::Text>();
        bomb->passwordInput = &root.AddChild("Entry").AddComponent<platform::Text>();
        bomb->player = &root.AddChild("KeySound").AddComponent<platform::AudioSource>();
        bomb->player->clip = std::make_shared<const platform::AudioClip>("keyPress", 0.05);
        bomb->planted = &root.AddChild("PlantedSound").AddComponent<platform::AudioSource>();
        bomb->planted->clip = std::make_shared<const platform::AudioClip>("planted", 0.5);
        keys = &root.AddComponent<KeypadKeys>();
        GameObject& keypad = root.AddChild("Keypad");
        for (int digit = 0; digit < 10; ++digit) {
            GameObject& key = keypad.AddChild(std::to_string(digit));
            // Centres run from -540 for digit 0 to 540 for digit 9 in steps of 120. Keys are 100
            // wide, which leaves gaps of 20, so no key covers its neighbour.
            key.rect = platform::RectLayout::Centered({static_cast<float>(digit) * 120 - 540, -300}, {100, 100});
            key.AddComponent<platform::Image>();
            auto& button = key.AddComponent<platform::Button>();
            // The digit is captured by value because the loop variable is gone by the time a key
            // is pressed.
            button.onClick.AddListener([this, digit] { bomb->Input(digit); });
            keys->keys[static_cast<size_t>(digit)] = &button;
        }
        // Hidden before the scene starts, so a test sees the screen only if StartGame itself
        // switches it on.
        root.SetActive(false);
        scene.Start();
        // Played counts over the whole history, so whatever sounded during loading has to go
        // first.
        platform::AudioMixer::Current().ClearHistory();
    }
    // The mixer is reached through Current() and not owned by the fixture, so a backend installed
    // by one test is taken out before the next.
    void TearDown() override { platform::AudioMixer::Current().SetBackend(nullptr); }

    // Scripts the code before StartGame, which draws it at once; scripting afterwards would leave
    // the code to chance. Calling it again on an open screen starts over with the new code.
    void StartWithCode(int32_t code, int map = 0) {
        scene.game.Random().Script({code});
        bomb->StartGame(map);
        scene.game.Frames(1);
    }
    // Feeds the logic directly, past buttons and frames, so each digit is handled before the next.
    // The string may hold only '0' to '9', as each character is turned into its value by
    // subtraction.
    void Type(const std::string& digits) {
        for (char digit : digits) bomb->Input(digit - '0');
    }
    int Played(const std::string& clip) const {
        int count = 0;
        for (const auto& entry : platform::AudioMixer::Current().History()) count += entry.clipName == clip ? 1 : 0;
        return count;
    }
    platform::PointerInput& Input() { return *scene.game.scene.GetSystem<platform::PointerInput>(); }

    // Declared before the scene because the scene is built from its path, and destroyed after it
    // for the same reason.
    testsupport::TempDir dir;
    minigamestest::MiniGameScene scene{dir.Path()};
    GameTwoLogic* bomb = nullptr;
    KeypadKeys* keys = nullptr;
};

TEST_F(GameTwoLogicTest, StartingShowsTheMapAndAFreshCode) {
    StartWithCode(40123456, 1);
    EXPECT_TRUE(bomb->Object().IsActiveSelf());
    EXPECT_EQ(bomb->BG->sprite.name, "art/bomb/map1");
    EXPECT_EQ(bomb->password, 40123456);
    EXPECT_EQ(bomb->passwordSup->text, "Code: 40123456");
    EXPECT_EQ(bomb->passwordInput->text, "");
    EXPECT_EQ(bomb->bombPlanted->text, "Bombs planted: 0");
    // With two maps only indexes 0 and 1 exist, so the background of the earlier start has to
    // stay.
    bomb->StartGame(2);
    EXPECT_EQ(bomb->BG->sprite.name, "art/bomb/map1") << "no map 2";
}

TEST_F(GameTwoLogicTest, TheEighthRightDigitPlantsOncePaysBothCurrenciesAndStartsANewCode) {
    scene.Save().gold = 10.5;
    StartWithCode(40123456);
    // Seven right digits must stay in the entry and save nothing; only the eighth completes the
    // code.
    Type("4012345");
    EXPECT_EQ(bomb->passwordInput->text, "4012345");
    EXPECT_EQ(scene.Save().bombsPlanted, 0);
    // The reward is drawn before the next code. A single draw of 73 pays both currencies: gold
    // goes from 10.5 to 83.5 and coin from 0 to 73. Two separate draws would use up the code as
    // the second reward.
    scene.game.Random().Script({73, 55555555});
    Type("6");
    EXPECT_EQ(scene.Save().bombsPlanted, 1);
    EXPECT_DOUBLE_EQ(scene.Save().gold, 83.5);
    EXPECT_DOUBLE_EQ(scene.Save().coin, 73);
    EXPECT_EQ(scene.Save().points, 60);
    EXPECT_EQ(bomb->gold->text, "83.50");
    EXPECT_EQ(bomb->coin->text, "73");
    EXPECT_EQ(bomb->bombPlanted->text, "Bombs planted: 1");
    EXPECT_EQ(bomb->password, 55555555);
    EXPECT_EQ(bomb->passwordSup->text, "Code: 55555555");
    EXPECT_EQ(bomb->passwordInput->text, "");
    EXPECT_EQ(Played("keyPress"), 8);
    EXPECT_EQ(Played("planted"), 1);
}

TEST_F(GameTwoLogicTest, RewardsRunFromTwentyFiveToAHundred) {
    // Both ends of the reward range are inclusive. The balances are zeroed each round so that they
    // equal the reward alone.
    for (const int reward : {25, 100}) {
        scene.Save().gold = scene.Save().coin = 0;
        StartWithCode(99999999);
        scene.game.Random().Script({reward, 12345678});
        Type("99999999");
        EXPECT_DOUBLE_EQ(scene.Save().gold, reward);
        EXPECT_DOUBLE_EQ(scene.Save().coin, reward);
    }
    StartWithCode(99999999);
    // A scripted value outside the requested range throws, which pins the upper bound at 100. No
    // code follows it in the script, since the reward draw comes first.
    scene.game.Random().Script({101});
    EXPECT_THROW(Type("99999999"), std::logic_error) << "101 lies outside the draw";
}

TEST_F(GameTwoLogicTest, AWrongDigitShowsANewCodeAtOnceAndCostsNothing) {
    StartWithCode(40123456);
    scene.game.Random().Script({71234567});
    Type("1");
    EXPECT_EQ(bomb->password, 71234567) << "a wrong first digit";
    EXPECT_EQ(bomb->passwordSup->text, "Code: 71234567");
    EXPECT_EQ(Played("keyPress"), 1) << "the key still sounds";
    // 712 matches the start of 71234567, where 3 comes next, so the 9 below fails at the fourth
    // place and the three right digits are dropped with it.
    Type("712");
    scene.game.Random().Script({20000000});
    Type("9");
    EXPECT_EQ(bomb->password, 20000000) << "a wrong fourth digit";
    EXPECT_EQ(bomb->passwordInput->text, "");
    EXPECT_EQ(scene.Save().bombsPlanted, 0);
    EXPECT_DOUBLE_EQ(scene.Save().gold, 0);
    EXPECT_EQ(Played("planted"), 0);
}

TEST_F(GameTwoLogicTest, EverySeventhBombAsksForAnInterstitialBeforeThePlantedSound) {
    std::vector<std::pair<std::string, int>> played;
    platform::AudioMixer::Current().SetBackend(std::make_unique<OrderBackend>(played));
    // Starting from 5, the two completed codes are bombs 6 and 7, so one must pass without a
    // request and the next must make one.
    scene.Save().bombsPlanted = 5;
    StartWithCode(11111111);
    scene.game.Random().Script({25, 22222222});
    Type("11111111");
    EXPECT_EQ(scene.InterstitialRequests(), 0) << "the 6th";
    scene.game.Random().Script({25, 33333333});
    Type("22222222");
    EXPECT_EQ(scene.Save().bombsPlanted, 7);
    EXPECT_EQ(scene.InterstitialRequests(), 1);
    ASSERT_FALSE(played.empty());
    // Had the sound started first, the pair would read 0. It is the last entry because the eighth
    // key's own sound comes earlier.
    EXPECT_EQ(played.back(), (std::pair<std::string, int>{"planted", 1})) << "asked before the sound started";
    scene.Save().bombsPlanted = 13;
    scene.game.Random().Script({25, 44444444});
    Type("33333333");
    EXPECT_EQ(scene.InterstitialRequests(), 2) << "the 14th";
}

TEST_F(GameTwoLogicTest, NumberKeysOnTheMainRowAndTheKeypadTypeLikeTheButtons) {
    StartWithCode(40123456);
    // All six keys arrive within one frame and must be handled in order. A and Return carry no
    // digit and are skipped without a sound or a new code, which leaves 4012, the start of the
    // code.
    for (const char* key : {"4", "Keypad 0", "1", "Keypad 2", "A", "Return"}) Input().QueueKey(key);
    scene.game.Frames(1);
    EXPECT_EQ(bomb->passwordInput->text, "4012");
    EXPECT_EQ(Played("keyPress"), 4);
}

TEST_F(GameTwoLogicTest, KeysTypeNothingWhileTheScreenIsHiddenOrTheKeyIsCovered) {
    StartWithCode(40123456);
    // Added last and stretched over the screen, the image lies above the keypad. A key press must
    // respect that just as a click on the button would.
    GameObject& cover = bomb->Object().AddChild("Cover");
    cover.rect = platform::RectLayout::Stretch();
    cover.AddComponent<platform::Image>();
    Input().QueueKey("4");
    scene.game.Frames(1);
    EXPECT_EQ(bomb->passwordInput->text, "");
    EXPECT_EQ(Played("keyPress"), 0);
    // The cover goes away first, so in the second half only the hidden screen can be what stops
    // the key.
    cover.SetActive(false);
    bomb->ExitGame();
    Input().QueueKey("4");
    scene.game.Frames(1);
    EXPECT_EQ(Played("keyPress"), 0);
    EXPECT_EQ(bomb->password, 40123456) << "leaving resets nothing";
}

TEST_F(GameTwoLogicTest, EveryStartDrawsANewCode) {
    StartWithCode(40123456);
    // Leaves a half-typed entry behind, so the empty entry at the end shows that starting clears
    // it and not that nothing was typed.
    Type("40");
    bomb->ExitGame();
    StartWithCode(50000000);
    EXPECT_EQ(bomb->password, 50000000);
    EXPECT_EQ(bomb->passwordInput->text, "");
}

}  // namespace
