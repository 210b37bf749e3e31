// Scenarios of what the game tells the player back: hover texts, the reward notice, the current
// choices marked, a name refused at its limit, and every setting kept across a restart.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "app/ScenarioRunner.h"
#include "support/TempDir.h"

namespace {

using scenariotest::ChildNamed;
using scenariotest::RunScenario;
using scenariotest::ScenarioRun;
using scenariotest::TextOf;

bool IsShown(const nlohmann::json& dump) { return dump["activeInHierarchy"].get<bool>(); }

// Shown and not faded out of sight while something covers it.
bool IsSeen(const nlohmann::json& dump) {
    if (!IsShown(dump)) return false;
    for (const nlohmann::json& component : dump["components"])
        if (component["type"] == "CanvasGroup" && component["alpha"].get<float>() == 0) return false;
    return true;
}

// ChildNamed gives a pointer that is not checked here, so the panel must have an Inside child with
// a Text child.
std::string TooltipText(const nlohmann::json& panel) { return TextOf(*ChildNamed(panel, {"Inside", "Text"})); }

// Touching the edge still counts as inside: x 1900 with width 260 ends at 2160 and passes for a
// width of 2160, while width 261 does not.
bool Inside(const nlohmann::json& rect, float width, float height) {
    return rect["x"].get<float>() >= 0 && rect["y"].get<float>() >= 0 &&
           rect["x"].get<float>() + rect["width"].get<float>() <= width &&
           rect["y"].get<float>() + rect["height"].get<float>() <= height;
}

// Gives the state of the first ButtonFeedback component. The fallback text equals none of the
// states the tests expect, so a control without the component fails the comparison with a readable
// reason.
std::string FeedbackState(const nlohmann::json& dump) {
    for (const nlohmann::json& component : dump["components"])
        if (component["type"] == "ButtonFeedback") return component["state"];
    return "no feedback";
}

TEST(FeedbackScenarioTest, AHoveredControlLightsUpAndWhatTheGoldDoesNotCoverLooksOutOfReach) {
    testsupport::TempDir dir;
    const ScenarioRun run = RunScenario("control_states.script", dir.Path());
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    ASSERT_EQ(run.outputs.size(), 7u);
    EXPECT_EQ(FeedbackState(run.Dump("Canvas/TabBar/Settings")), "hovered");
    EXPECT_EQ(FeedbackState(run.Dump("Canvas/Clicker/GoldCard/Upgrade")), "disabled")
        << "no Gold for the first upgrade";
    EXPECT_TRUE(run.Dump("Canvas/Clicker/GoldCard/Upgrade")["components"][1]["interactable"].get<bool>())
        << "still pressable: it opens the offer";
    EXPECT_EQ(FeedbackState(run.Dump("Canvas/Clicker/GoldCard/Upgrade", 1)), "normal") << "the reward covers it";
    // Each shown offer looks out of reach exactly when its price is above the Gold held: none is
    // covered with nothing, those up to 2500 are after the reward.
    for (const auto& [occurrence, gold] : {std::pair{size_t{0}, 0.0}, std::pair{size_t{1}, 2500.0}}) {
        int shown = 0;
        const nlohmann::json offers = run.Dump("Canvas/Market/Offers", occurrence);
        for (const nlohmann::json& row : offers["children"]) {
            if (!row["active"].get<bool>()) continue;
            ++shown;
            const double price = std::stod(TextOf(*ChildNamed(row, {"Price"})));
            EXPECT_EQ(FeedbackState(*ChildNamed(row, {"Buy"})), price > gold ? "disabled" : "normal")
                << "a row at " << price << " with " << gold << " Gold";
        }
        EXPECT_GE(shown, 5) << occurrence;
    }
    // One case of 280 Gold is covered by the reward; the most the slider asks for is not.
    EXPECT_EQ(FeedbackState(run.Dump("Canvas/PurchasePanel/Box/Buy")), "normal");
    EXPECT_EQ(TextOf(*ChildNamed(run.Dump("Canvas/PurchasePanel/Box/Buy", 1), {"Label"})), "Buy for 28000 Gold");
    EXPECT_EQ(FeedbackState(run.Dump("Canvas/PurchasePanel/Box/Buy", 1)), "disabled");
}

TEST(FeedbackScenarioTest, InventoryAndMarketCellsShowTheirHoverTextAfterARestAndAPressHidesIt) {
    testsupport::TempDir dir;
    const ScenarioRun run = RunScenario("tooltip_on_cells.script", dir.Path());
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    ASSERT_EQ(run.outputs.size(), 5u);
    EXPECT_FALSE(IsShown(run.Dump("Canvas/Tooltip/Panel"))) << "five frames are too short a rest";
    const nlohmann::json inventory = run.Dump("Canvas/Tooltip/Panel", 1);
    ASSERT_TRUE(IsShown(inventory));
    const std::string caseName = TextOf(run.Dump("Canvas/Pages/Inventory/Scroll/Viewport/Content/0/Name"));
    EXPECT_EQ(TooltipText(inventory), "<b>" + caseName + "</b>\nCase\nPrice: 280 Gold");
    EXPECT_TRUE(Inside(inventory["rect"], 2160, 1080));

    const nlohmann::json market = run.Dump("Canvas/Tooltip/Panel", 2);
    ASSERT_TRUE(IsShown(market));
    const std::string text = TooltipText(market);
    EXPECT_EQ(text.rfind("<b>", 0), 0u) << text;
    EXPECT_NE(text.find("\nPrice: "), std::string::npos) << text;
    EXPECT_NE(text.find("<color=#"), std::string::npos) << "the rarity in its colour: " << text;
    EXPECT_TRUE(Inside(market["rect"], 2160, 1080));
    EXPECT_FALSE(IsShown(run.Dump("Canvas/Tooltip/Panel", 3))) << "tapping the cell hides its hover text";
}

TEST(FeedbackScenarioTest, TakingARewardSaysWhatItPaidAndTheNoticeGoesByItselfOrWhenSomethingOpensOverIt) {
    testsupport::TempDir dir;
    const ScenarioRun run = RunScenario("reward_notice.script", dir.Path());
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    ASSERT_EQ(run.outputs.size(), 5u);
    ASSERT_TRUE(IsShown(run.Dump("Canvas/RewardNotice")));
    EXPECT_EQ(TextOf(*ChildNamed(run.Dump("Canvas/RewardNotice"), {"Inside", "Text"})),
              "Received +2500 Gold, +2500 Coin");
    EXPECT_FALSE(IsShown(run.Dump("Canvas/RewardNotice", 1)));
    EXPECT_TRUE(IsShown(run.Dump("Canvas/RewardNotice", 2))) << "the second reward's notice";
    EXPECT_FALSE(IsSeen(run.Dump("Canvas/RewardNotice", 3)))
        << "the avatar changer opened over the page hides the notice";
    EXPECT_TRUE(IsSeen(run.Dump("Canvas/RewardNotice", 4))) << "closed again, the notice has the rest of its stay";
}

TEST(FeedbackScenarioTest, ATooLongNameStopsAtTheLimitWithANoteAndTheSaveKeepsWhatWasShown) {
    testsupport::TempDir dir;
    const ScenarioRun run = RunScenario("name_limit.script", dir.Path());
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    ASSERT_EQ(run.outputs.size(), 3u);
    EXPECT_TRUE(IsShown(run.Dump("Canvas/Pages/Account/Profile/NameLimit")));
    EXPECT_EQ(TextOf(run.Dump("Canvas/Pages/Account/Profile/NameLimit")), "At most 24 characters");
    EXPECT_EQ(run.Dump("Canvas/Pages/Account/Profile/Name")["components"][1]["text"], "Ivan the Terrible of the");
    EXPECT_EQ(run.Save()["name"], "Ivan the Terrible of the");
}

TEST(FeedbackScenarioTest, TheAvatarPickerFramesTheAvatarWorn) {
    testsupport::TempDir dir;
    const ScenarioRun run = RunScenario("avatar_marked.script", dir.Path());
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    ASSERT_EQ(run.outputs.size(), 2u);
    for (const auto& [occurrence, worn] : {std::pair{size_t{0}, "0"}, std::pair{size_t{1}, "7"}}) {
        const nlohmann::json box = run.Dump("Canvas/Pages/Account/AvatarChanger/Box", occurrence);
        const nlohmann::json& frame = (*ChildNamed(box, {"Marks", "Current"}))["rect"];
        const nlohmann::json& slot = (*ChildNamed(box, {"Avatars", worn}))["rect"];
        // The frame is the slot grown by the same margin on every side.
        const float margin = slot["x"].get<float>() - frame["x"].get<float>();
        EXPECT_GT(margin, 0) << worn;
        EXPECT_FLOAT_EQ(slot["y"].get<float>() - frame["y"].get<float>(), margin) << worn;
        EXPECT_FLOAT_EQ(frame["width"].get<float>(), slot["width"].get<float>() + 2 * margin) << worn;
    }
}

TEST(FeedbackScenarioTest, EverySettingIsKeptAndShownAgainAfterARestartAndF11IsKeptToo) {
    testsupport::TempDir dir;
    const ScenarioRun run = RunScenario("settings_kept.script", dir.Path());
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    ASSERT_EQ(run.outputs.size(), 1u);
    const nlohmann::json prefs = run.Prefs();
    EXPECT_EQ(prefs["FullScreen"], 1);
    EXPECT_EQ(prefs["MuteUnfocused"], 0);
    EXPECT_EQ(prefs["Analytics"], 0);
    EXPECT_EQ(prefs["Language"], "ru_RU");
    ASSERT_TRUE(prefs["Volume"].is_number());
    EXPECT_LT(prefs["Volume"].get<int>(), 100);

    const ScenarioRun again = RunScenario("settings_after_restart.script", dir.Path());
    ASSERT_EQ(again.exitCode, 0) << again.errors;
    ASSERT_EQ(again.outputs.size(), 4u);
    const nlohmann::json card = again.Dump("Canvas/Pages/Settings/Card");
    EXPECT_TRUE((*ChildNamed(card, {"FullScreen", "Check"}))["active"].get<bool>());
    EXPECT_FALSE((*ChildNamed(card, {"MuteUnfocused", "Check"}))["active"].get<bool>());
    EXPECT_FALSE((*ChildNamed(card, {"Analytics", "Check"}))["active"].get<bool>());
    EXPECT_EQ((*ChildNamed(card, {"Volume"}))["components"][1]["value"], prefs["Volume"]);
    EXPECT_EQ(TextOf(*ChildNamed(card, {"FullScreenCaption"})), "Полный экран");
    // The language row names the language in use in its own words; its chooser frames that button.
    EXPECT_EQ(TextOf(*ChildNamed(card, {"Language", "Label"})), "Русский  ▾");
    const nlohmann::json chooser = again.Dump("Canvas/Pages/Settings/LanguageChooser/Box");
    const nlohmann::json& frame = (*ChildNamed(chooser, {"Marks", "CurrentLanguage"}))["rect"];
    const nlohmann::json& russian = (*ChildNamed(chooser, {"Languages", "Russian"}))["rect"];
    EXPECT_LT(frame["x"].get<float>(), russian["x"].get<float>());
    EXPECT_GT(frame["x"].get<float>() + frame["width"].get<float>(),
              russian["x"].get<float>() + russian["width"].get<float>());

    EXPECT_FALSE(again.Dump("Canvas/Pages/Settings/Card/FullScreen/Check")["active"].get<bool>())
        << "F11 switched full screen off";
    EXPECT_EQ(again.Prefs()["FullScreen"], 0);
    EXPECT_EQ(again.Prefs()["Volume"], prefs["Volume"]);
}

}  // namespace

namespace {

TEST(FeedbackScenarioTest, TheFreeRewardsControlShowsABlinkingMarkOnceAnAdIsIn) {
    testsupport::TempDir dir;
    const ScenarioRun run = RunScenario("rewards_ready_mark.script", dir.Path());
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    ASSERT_EQ(run.outputs.size(), 3u);
    EXPECT_FALSE(IsShown(run.Dump("Canvas/TopBar/FreeRewards/Ready"))) << "no ad yet";
    const nlohmann::json lit = run.Dump("Canvas/TopBar/FreeRewards/Ready", 1);
    ASSERT_TRUE(IsShown(lit));
    EXPECT_TRUE((*ChildNamed(lit, {"Bright"}))["active"].get<bool>());
    EXPECT_FALSE((*ChildNamed(lit, {"Dim"}))["active"].get<bool>());
    const nlohmann::json blinked = run.Dump("Canvas/TopBar/FreeRewards/Ready", 2);
    ASSERT_TRUE(IsShown(blinked));
    EXPECT_FALSE((*ChildNamed(blinked, {"Bright"}))["active"].get<bool>()) << "five seconds on, the dots swap";
    EXPECT_TRUE((*ChildNamed(blinked, {"Dim"}))["active"].get<bool>());
}

}  // namespace
