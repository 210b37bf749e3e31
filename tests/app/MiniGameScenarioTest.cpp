#include <gtest/gtest.h>

#include <fstream>

#include "app/ScenarioRunner.h"
#include "support/ShowcaseSave.h"
#include "support/TempDir.h"

namespace {

using scenariotest::ChildNamed;
using scenariotest::RunScenario;
using scenariotest::ScenarioRun;
using scenariotest::TextOf;

// Returns a reference into `object`. With a temporary such as run.Json(2) it lives only to the end
// of the statement, so read the value there and keep no reference to it.
const nlohmann::json& Component(const nlohmann::json& object, size_t index = 0) { return object["components"][index]; }

// The component of `type` on the dumped object; a test that finds none fails on it.
const nlohmann::json& ComponentOfType(const nlohmann::json& object, const char* type) {
    static const nlohmann::json none;
    const nlohmann::json* found = scenariotest::ComponentOf(object, type);
    EXPECT_NE(found, nullptr) << type;
    return found ? *found : none;
}

TEST(MiniGameScenarioTest, TheBetFieldKeepsWhatIsTypedSaysWhyABetIsRefusedAndEnterSpins) {
    testsupport::TempDir dir;
    const ScenarioRun run = RunScenario("casino_bet_field.script", dir.Path());
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    ASSERT_EQ(run.outputs.size(), 14u);
    EXPECT_EQ(ComponentOfType(run.Dump("Canvas/Casino/Bet"), "InputField")["text"], "-5")
        << "the minus stays in the field";
    EXPECT_EQ(TextOf(run.Dump("Canvas/Casino/BetNote")), "A bet cannot be below 0");
    EXPECT_EQ(ComponentOfType(run.Dump("Canvas/Casino/Bet", 1), "InputField")["text"], "1.5")
        << "the point stays in the field";
    EXPECT_EQ(TextOf(run.Dump("Canvas/Casino/BetNote", 1)), "A bet is a whole number of Gold");
    EXPECT_EQ(TextOf(run.Dump("Canvas/Casino/BetNote", 2)), "That bet is too large: at most 2147483647");
    EXPECT_EQ(TextOf(run.Dump("Canvas/Casino/Gold/Value")), "2500.00") << "no refused bet moved Gold";

    EXPECT_EQ(TextOf(run.Dump("Canvas/Casino/BetNote", 3)), "") << "a bet taken clears the note";
    EXPECT_EQ(TextOf(run.Dump("Canvas/Casino/Gold/Value", 1)), "2400.00")
        << "Enter in the field spun with the typed bet";
    EXPECT_EQ(ComponentOfType(run.Dump("Canvas/Casino/Close"), "ButtonFeedback")["state"], "disabled")
        << "Close while the strip runs";
    EXPECT_TRUE(run.Dump("Canvas/Casino/CloseHint")["activeInHierarchy"].get<bool>());
    EXPECT_EQ(TextOf(*ChildNamed(run.Dump("Canvas/Casino/CloseHint"), {"Label"})), "The spin must end first");
    EXPECT_TRUE(run.Dump("Canvas/Casino")["active"].get<bool>()) << "Escape does not leave a running spin";

    EXPECT_FALSE(run.Dump("Canvas/Casino/CloseHint", 1)["active"].get<bool>()) << "the hint goes once the strip rests";
    EXPECT_NE(ComponentOfType(run.Dump("Canvas/Casino/Close", 1), "ButtonFeedback")["state"], "disabled");
    EXPECT_FALSE(run.Dump("Canvas/Casino", 1)["active"].get<bool>()) << "Close leaves the rested screen";
}

TEST(MiniGameScenarioTest, TheRangeIsPlayedWithTheChosenSkinAndItsKillIsPaidCountedAndSaved) {
    testsupport::TempDir dir;
    testsupport::WriteMiniGameSave(dir.Path());
    const ScenarioRun run = RunScenario("shooting_range.script", dir.Path());
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    ASSERT_EQ(run.outputs.size(), 9u);

    const nlohmann::json targets = run.Dump("Canvas/ShootingRange/Stage/Targets");
    int up = 0;
    for (const nlohmann::json& target : targets["children"]) up += target["active"].get<bool>() ? 1 : 0;
    EXPECT_EQ(up, 1) << "the first target is up at once";
    EXPECT_EQ(targets["children"][1]["components"][0]["sprite"].get<std::string>().rfind("art/range/target", 0), 0u)
        << "the script's target";

    const nlohmann::json weapon = run.Dump("Canvas/ShootingRange/Stage/SkinWeapon");
    EXPECT_TRUE(weapon["active"].get<bool>()) << "the chosen skin, not the standard weapon";
    const nlohmann::json* rifle = ChildNamed(weapon, {"Holder", "models", "AKR"});
    ASSERT_NE(rifle, nullptr);
    EXPECT_TRUE((*rifle)["active"].get<bool>());
    EXPECT_TRUE((*rifle)["children"][0]["active"].get<bool>()) << "the StatTrack counter";
    const nlohmann::json& skin = (*rifle)["children"][1]["components"][0]["material"];
    EXPECT_EQ(skin["textures"]["_MainTex"]["sprite"], "item/Fable/AKR/Willow Facet/skin");
    EXPECT_EQ(skin["floats"]["_Angel"], testsupport::ShowcasePattern);
    const nlohmann::json* slots = ChildNamed(weapon, {"Holder", "Stickers"});
    ASSERT_NE(slots, nullptr);
    EXPECT_NE((*slots)["children"][0]["components"][0]["material"]["textures"]["Base_Map"]["sprite"],
              "art/transparent");
    EXPECT_EQ((*slots)["children"][1]["components"][0]["material"]["textures"]["Base_Map"]["sprite"],
              "art/transparent");
    // A slot's rectangle carries its scale: 100 units wide unplaced, a few units once sized for the model.
    EXPECT_LT((*slots)["children"][0]["rect"]["width"].get<double>(), 50) << "slots were put in their places";
    EXPECT_TRUE((*ChildNamed(weapon, {"Holder", "CharmMain"}))["active"].get<bool>());

    EXPECT_EQ(Component(run.Dump("Canvas/ShootingRange/ShotSound"))["clip"], "shot");
    EXPECT_TRUE(Component(run.Dump("Canvas/ShootingRange/ShotSound"))["playing"].get<bool>());
    const nlohmann::json woundedTarget = run.Dump("Canvas/ShootingRange/Stage/Targets/Target1");
    EXPECT_TRUE(woundedTarget["active"].get<bool>()) << "three hits leave it up";
    EXPECT_DOUBLE_EQ(Component(*ChildNamed(woundedTarget, {"Health"}))["fillAmount"].get<double>(), 0.25);

    const nlohmann::json range = run.Dump("Canvas/ShootingRange");
    EXPECT_EQ(TextOf(*ChildNamed(range, {"Counter"})), "Enemies defeated: 15");
    EXPECT_TRUE(run.Dump("Canvas/AdOverlay")["active"].get<bool>()) << "the 15th kill shows an interstitial";
    EXPECT_FALSE(run.Dump("Canvas/ShootingRange", 1)["active"].get<bool>()) << "the range was left";
    EXPECT_TRUE(run.Dump("Canvas/ShootingRangeMaps")["active"].get<bool>()) << "back on its maps";

    const nlohmann::json save = run.Save();
    EXPECT_EQ(save["enemiesDefeat"], 15);
    EXPECT_EQ(save["points"], 20);
    const double reward = save["coin"].get<double>() - 250;
    EXPECT_GE(reward, 10);
    EXPECT_LE(reward, 50);
    EXPECT_DOUBLE_EQ(save["gold"].get<double>(), 1000 + reward) << "the same reward in both";
    EXPECT_EQ(TextOf(*ChildNamed(range, {"Gold", "Value"})), std::to_string(1000 + static_cast<int>(reward)) + ".00");
    EXPECT_EQ(TextOf(*ChildNamed(range, {"Coin", "Value"})), std::to_string(250 + static_cast<int>(reward)));
}

TEST(MiniGameScenarioTest, TheBombCodeIsTypedByMouseAndBothKeyRowsAndThePlantIsPaidCountedAndSaved) {
    testsupport::TempDir dir;
    testsupport::WriteMiniGameSave(dir.Path());
    const ScenarioRun run = RunScenario("bomb_code.script", dir.Path());
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    ASSERT_EQ(run.outputs.size(), 11u);

    EXPECT_EQ(TextOf(run.Dump("Canvas/BombCode/Device/Code")), "Code: 12490868") << "the script types this code";
    EXPECT_EQ(TextOf(run.Dump("Canvas/BombCode/Device/Display/Entry")), "1249086")
        << "seven digits from taps, the main row and the keypad";
    const nlohmann::json game = run.Dump("Canvas/BombCode");
    EXPECT_EQ(TextOf(*ChildNamed(game, {"Counter"})), "Bombs planted: 7");
    EXPECT_EQ(Component(run.Dump("Canvas/BombCode/PlantedSound"))["clip"], "planted");
    EXPECT_TRUE(Component(run.Dump("Canvas/BombCode/PlantedSound"))["playing"].get<bool>());
    EXPECT_TRUE(run.Dump("Canvas/AdOverlay")["active"].get<bool>()) << "the 7th bomb shows an interstitial";
    const std::string next = TextOf(run.Dump("Canvas/BombCode/Device/Code", 1));
    EXPECT_NE(next, "Code: 12490868") << "a new code follows the plant";
    EXPECT_NE(TextOf(run.Dump("Canvas/BombCode/Device/Code", 2)), next) << "a wrong first digit draws another";
    EXPECT_EQ(TextOf(run.Dump("Canvas/BombCode/Device/Display/Entry", 1)), "");
    EXPECT_FALSE(run.Dump("Canvas/BombCode", 1)["active"].get<bool>()) << "the game was left";
    EXPECT_TRUE(run.Dump("Canvas/BombCodeMaps")["active"].get<bool>()) << "back on its maps";

    const nlohmann::json save = run.Save();
    EXPECT_EQ(save["bombsPlanted"], 7);
    EXPECT_EQ(save["points"], 60);
    const double reward = save["coin"].get<double>() - 250;
    EXPECT_GE(reward, 25);
    EXPECT_LE(reward, 100);
    EXPECT_DOUBLE_EQ(save["gold"].get<double>(), 1000 + reward);
}

}  // namespace
