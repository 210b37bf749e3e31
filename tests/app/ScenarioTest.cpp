#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <cctype>
#include <fstream>
#include <sstream>

#include "app/HeadlessRunner.h"
#include "support/ShowcaseSave.h"
#include "support/TempDir.h"

namespace {

struct ScenarioRun {
    int exitCode = 0;
    std::vector<std::string> lines;
    std::string errors;

    nlohmann::json Json(size_t line) const { return nlohmann::json::parse(lines.at(line)); }
};

// The dumped object found by following child names, or nullptr.
const nlohmann::json* ChildNamed(const nlohmann::json& object, std::initializer_list<const char*> path) {
    const nlohmann::json* at = &object;
    for (const char* name : path) {
        const nlohmann::json* next = nullptr;
        for (const nlohmann::json& child : (*at)["children"])
            if (child["name"] == name) next = &child;
        if (!next) return nullptr;
        at = next;
    }
    return at;
}

ScenarioRun RunScenario(const std::string& name, const std::filesystem::path& dataDir) {
    app::RunOptions options;
    options.headless = true;
    options.dataDir = dataDir.string();
    options.seed = 11;
    options.scriptPath = std::string(BRASKLIN_SOURCE_DIR) + "/tests/scenarios/" + name;
    std::ostringstream out, err;
    ScenarioRun run;
    run.exitCode = app::RunHeadless(options, out, err);
    run.errors = err.str();
    std::istringstream text(out.str());
    for (std::string line; std::getline(text, line);) run.lines.push_back(line);
    return run;
}

std::string TextOf(const nlohmann::json& dump) { return dump["components"][0]["text"]; }

}  // namespace

TEST(ScenarioTest, OneTimeRewardIsPaidSavedAndRememberedAcrossARestart) {
    testsupport::TempDir dir;
    const ScenarioRun run = RunScenario("one_time_reward.script", dir.Path());
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    ASSERT_EQ(run.lines.size(), 5u);
    EXPECT_EQ(TextOf(run.Json(0)), "2500.00");
    EXPECT_EQ(TextOf(run.Json(1)), "2500");
    EXPECT_FALSE(run.Json(2)["active"].get<bool>());
    const nlohmann::json save = run.Json(3);
    EXPECT_EQ(save["gold"], 2500);
    EXPECT_EQ(save["coin"], 2500);
    const nlohmann::json prefs = nlohmann::json::parse(run.lines[4]);
    EXPECT_EQ(prefs["pm"], 1);

    const ScenarioRun again = RunScenario("reward_taken_before.script", dir.Path());
    EXPECT_EQ(again.exitCode, 1);
    EXPECT_NE(again.errors.find("line 4: cannot tap 'Canvas/Pages/Account/Progress/Rate'"), std::string::npos)
        << again.errors;
}

TEST(ScenarioTest, EscapeClosesTheAvatarChangerAndTheChosenAvatarAndNameAreSaved) {
    testsupport::TempDir dir;
    const ScenarioRun run = RunScenario("avatar_and_name.script", dir.Path());
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    ASSERT_EQ(run.lines.size(), 3u);
    EXPECT_FALSE(run.Json(0)["active"].get<bool>());  // closed by Escape
    EXPECT_FALSE(run.Json(1)["active"].get<bool>());  // closed by picking an avatar
    const nlohmann::json save = run.Json(2);
    EXPECT_EQ(save["avatarID"], 3);
    EXPECT_EQ(save["name"], "Ёжик");
}

TEST(ScenarioTest, CasesBoughtInTheShopLandInTheInventoryAndTheSave) {
    testsupport::TempDir dir;
    const ScenarioRun run = RunScenario("buy_two_cases.script", dir.Path());
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    ASSERT_EQ(run.lines.size(), 3u);
    EXPECT_EQ(run.Json(0)["components"][0]["totalCount"], 2);
    const nlohmann::json save = run.Json(2);
    // The balance on screen and in the save agree, and both purchases were paid.
    const double shownGold = std::stod(TextOf(run.Json(1)));
    EXPECT_DOUBLE_EQ(save["gold"].get<double>(), shownGold);
    EXPECT_LT(shownGold, 2500);
    ASSERT_EQ(save["itemData"].size(), 2u);
    for (const auto& entry : save["itemData"]) {
        EXPECT_EQ(entry["type"], 2);  // a case
        EXPECT_EQ(entry["info"]["name"], save["itemData"][0]["info"]["name"]);
        EXPECT_TRUE(entry["info"]["stickers"].empty());
    }
}

TEST(ScenarioTest, AnOwnedCaseOpensOnTheRouletteAndItsDropReplacesIt) {
    testsupport::TempDir dir;
    const ScenarioRun run = RunScenario("open_a_case.script", dir.Path());
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    ASSERT_EQ(run.lines.size(), 4u);
    const nlohmann::json overview = run.Json(0);
    EXPECT_TRUE(overview["active"].get<bool>());  // the drop is shown on the overview
    const nlohmann::json* models = ChildNamed(overview, {"ModelView", "Holder", "models"});
    ASSERT_NE(models, nullptr);
    int shown = 0;
    for (const nlohmann::json& model : (*models)["children"]) shown += model["active"].get<bool>() ? 1 : 0;
    EXPECT_EQ(shown, 1) << "the drop's model, and only it";
    EXPECT_EQ(run.Json(1)["components"][0]["totalCount"], 2);
    const nlohmann::json save = run.Json(2);
    EXPECT_EQ(save["qtySpins"], nlohmann::json::parse("[1,0,0,0]"));
    EXPECT_EQ(save["points"], 100);
    ASSERT_EQ(save["itemData"].size(), 2u);
    const nlohmann::json& left = save["itemData"][0];
    const nlohmann::json& drop = save["itemData"][1];
    EXPECT_EQ(left["type"], 2);
    EXPECT_NE(drop["type"], 2);
    EXPECT_EQ(drop["info"]["collection"], left["info"]["collection"]);
    EXPECT_EQ(drop["info"]["stickers"].size(), 4u);
    EXPECT_GE(drop["price"].get<double>(), 1.0);
    const nlohmann::json prefs = run.Json(3);
    EXPECT_EQ(prefs["countcase"], 1);
    EXPECT_EQ(prefs["countclick"], 1);
}

// What the catalogue calls a record's art, by collection and position.
std::string CatalogueSprite(size_t collection, size_t position, const char* art) {
    std::ifstream file(std::string(BRASKLIN_CONTENT_DIR) + "/catalogue.json");
    const nlohmann::json catalogue = nlohmann::json::parse(file);
    return catalogue["mainDB_"][collection]["collection"][position][art]["sprite"];
}

const nlohmann::json& MaterialOf(const nlohmann::json& object) { return object["components"][0]["material"]; }

TEST(ScenarioTest, InspectingOwnedItemsDressesTheirModelsWithSkinPatternStickersAndCharm) {
    testsupport::TempDir dir;
    testsupport::WriteShowcaseSave(dir.Path());
    const ScenarioRun run = RunScenario("inspect_items.script", dir.Path());
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    ASSERT_EQ(run.lines.size(), 5u);

    const nlohmann::json rifle = run.Json(0);
    EXPECT_TRUE(rifle["active"].get<bool>());
    EXPECT_TRUE(rifle["children"][0]["active"].get<bool>()) << "the StatTrack counter";
    EXPECT_TRUE(rifle["children"][1]["active"].get<bool>()) << "the old texture layout";
    EXPECT_FALSE(rifle["children"][2]["active"].get<bool>());
    const nlohmann::json& skin = MaterialOf(rifle["children"][1]);
    EXPECT_EQ(skin["shader"], "Skin");
    EXPECT_EQ(skin["textures"]["_MainTex"]["sprite"], "item/Fable/AKR/Willow Facet/skin");
    EXPECT_EQ(skin["textures"]["_Mask"]["sprite"], "mask/AKR");
    EXPECT_EQ(skin["textures"]["_Overlay"]["sprite"], "item/Fable/AKR/Willow Facet/pattern");
    EXPECT_NEAR(skin["textures"]["_Overlay"]["offset"][0].get<double>(), 13.53, 1e-4);
    EXPECT_NEAR(skin["textures"]["_Overlay"]["offset"][1].get<double>(), 11.07, 1e-4);
    EXPECT_EQ(skin["floats"]["_Angel"], 123);

    const nlohmann::json slots = run.Json(1);
    const std::string sticker = CatalogueSprite(8, 7, "texture");
    const std::string expected[] = {sticker, "art/transparent", sticker, "art/transparent"};
    for (size_t i = 0; i < 4; ++i)
        EXPECT_EQ(MaterialOf(slots["children"][i])["textures"]["Base_Map"]["sprite"], expected[i]) << i;
    const nlohmann::json charm = run.Json(2);
    EXPECT_TRUE(charm["active"].get<bool>());
    EXPECT_EQ(MaterialOf(charm["children"][1])["textures"]["_MainTex"]["sprite"], CatalogueSprite(10, 7, "texture"));
    EXPECT_EQ(charm["children"][1]["components"][0]["mesh"], "item/NewYear2021/Charm/Glowing Tinsel/mesh");

    const nlohmann::json knife = run.Json(3);
    EXPECT_TRUE(knife["active"].get<bool>());
    EXPECT_FALSE(knife["children"][0]["active"].get<bool>()) << "no StatTrack counter";
    EXPECT_EQ(MaterialOf(knife["children"][1])["textures"]["_MainTex"]["sprite"],
              "item/NewYear2021/Karambit/Tinsel Thread/skin");
    EXPECT_EQ(MaterialOf(knife["children"][1])["floats"]["_Angel"], 77);
    EXPECT_FALSE(run.Json(4)["active"].get<bool>()) << "closing took the charm down";
}

TEST(ScenarioTest, BadScriptsFailWithOneLineNamingTheLine) {
    testsupport::TempDir dir;
    struct Case {
        std::string script;
        std::string error;
    };
    const Case cases[] = {
        {"frames 1\ntapp Canvas\n", "line 2: unknown command 'tapp'"},
        {"frames 1\ntap Canvas/Nowhere\n", "line 2: no object 'Canvas/Nowhere'"},
        {"dump Nowhere\n", "line 1: no object 'Nowhere'"},
        {"save\n", "line 1: no save file yet"},
    };
    for (const Case& c : cases) {
        const auto scriptPath = dir / "bad.script";
        std::ofstream(scriptPath) << c.script;
        app::RunOptions options;
        options.headless = true;
        options.dataDir = (dir / "data").string();
        options.scriptPath = scriptPath.string();
        std::ostringstream out, err;
        EXPECT_EQ(app::RunHeadless(options, out, err), 1) << c.script;
        const std::string errors = err.str();
        EXPECT_NE(errors.find(c.error), std::string::npos) << errors;
        EXPECT_EQ(std::count(errors.begin(), errors.end(), '\n'), 1) << errors;
    }
}

// The shipped list's welcome code is valid from 2026 through 2030.
TEST(ScenarioTest, TheWelcomeCodeGrantsItsRewardOnceAndIsRemembered) {
    testsupport::TempDir dir;
    const ScenarioRun run = RunScenario("redeem_promo_code.script", dir.Path());
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    ASSERT_EQ(run.lines.size(), 8u);
    EXPECT_EQ(TextOf(run.Json(0)), "Enter a promo code");
    EXPECT_EQ(TextOf(run.Json(1)), "Code accepted! Your reward has been added");
    EXPECT_EQ(TextOf(run.Json(2)), "1000.00");
    EXPECT_EQ(TextOf(run.Json(3)), "1000");
    EXPECT_EQ(TextOf(run.Json(4)), "You have already used this code");
    EXPECT_EQ(run.Json(5)["components"][1]["text"], "") << "the field is emptied after every attempt";
    EXPECT_FALSE(run.Json(6)["active"].get<bool>()) << "Escape closes the panel";
    const nlohmann::json save = run.Json(7);
    EXPECT_EQ(save["activatedPromo"], nlohmann::json::array({"WELCOME2027"}));
    EXPECT_DOUBLE_EQ(save["gold"].get<double>(), 1000);
    EXPECT_DOUBLE_EQ(save["coin"].get<double>(), 1000);
}

TEST(ScenarioTest, AGoldAdWatchedToTheEndPaysAndOneClosedEarlyDoesNot) {
    testsupport::TempDir dir;
    const ScenarioRun run = RunScenario("watch_free_gold.script", dir.Path());
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    ASSERT_EQ(run.lines.size(), 7u);
    const auto button = [](const nlohmann::json& dump) { return dump["components"][1]; };
    EXPECT_FALSE(button(run.Json(0))["interactable"].get<bool>()) << "no ad yet";
    EXPECT_EQ(TextOf(run.Json(0)["children"][0]), "Loading...");
    EXPECT_TRUE(button(run.Json(1))["interactable"].get<bool>());
    EXPECT_EQ(TextOf(run.Json(1)["children"][0]), "Watch");
    EXPECT_TRUE(run.Json(2)["active"].get<bool>()) << "the ad is on screen";
    const nlohmann::json overlay = run.Json(2);
    const nlohmann::json* caption = ChildNamed(overlay, {"Caption"});
    ASSERT_NE(caption, nullptr);
    EXPECT_EQ(TextOf(*caption), "Rewarded advertisement");
    EXPECT_EQ(TextOf(run.Json(3)), "2000.00");
    EXPECT_EQ(TextOf(run.Json(4)), "2000.00") << "closed early: no second reward";
    EXPECT_EQ(TextOf(run.Json(5)), "0");
    EXPECT_DOUBLE_EQ(run.Json(6)["gold"].get<double>(), 2000);
}

TEST(ScenarioTest, AnItemAdWatchedFromTheFreeRewardsPanelGrantsItsItemOnTheOverview) {
    testsupport::TempDir dir;
    const ScenarioRun run = RunScenario("watch_item_reward.script", dir.Path());
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    ASSERT_EQ(run.lines.size(), 4u);
    EXPECT_EQ(TextOf(run.Json(0)["children"][0]), "Loading...");
    EXPECT_EQ(TextOf(run.Json(1)["children"][0]), "Watch");
    const std::string shown = TextOf(run.Json(2));
    const nlohmann::json save = run.Json(3);
    ASSERT_EQ(save["itemData"].size(), 1u);
    const std::string granted = save["itemData"][0]["info"]["name"];
    EXPECT_TRUE(granted == "AWM \"Phoenix\"" || granted == "AWM \"Treasure Hunter\"") << granted;
    std::string upper = granted;
    for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    EXPECT_EQ(shown.rfind(upper, 0), 0u) << "the overview shows " << shown;
}
