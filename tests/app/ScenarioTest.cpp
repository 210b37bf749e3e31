#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <regex>
#include <set>
#include <sstream>

#include "app/HeadlessRunner.h"
#include "app/ScenarioRunner.h"
#include "support/ShowcaseSave.h"
#include "support/TempDir.h"
#include "support/WorkshopSave.h"

namespace {

using scenariotest::ChildNamed;
using scenariotest::ComponentOf;
using scenariotest::RunScenario;
using scenariotest::ScenarioRun;
using scenariotest::TextOf;

}  // namespace

TEST(ScenarioTest, OneTimeRewardIsPaidSavedAndRememberedAcrossARestart) {
    testsupport::TempDir dir;
    const ScenarioRun run = RunScenario("one_time_reward.script", dir.Path());
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    ASSERT_EQ(run.outputs.size(), 5u);
    EXPECT_EQ(TextOf(run.Dump("Canvas/TopBar/Gold/Value")), "2500.00");
    EXPECT_EQ(TextOf(run.Dump("Canvas/TopBar/Coin/Value")), "2500");
    EXPECT_FALSE(run.Dump("Canvas/Pages/Account/Progress/Rate")["active"].get<bool>());
    const nlohmann::json save = run.Save();
    EXPECT_EQ(save["gold"], 2500);
    EXPECT_EQ(save["coin"], 2500);
    const nlohmann::json prefs = run.Prefs();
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
    ASSERT_EQ(run.outputs.size(), 3u);
    EXPECT_FALSE(run.Dump("Canvas/Pages/Account/AvatarChanger")["active"].get<bool>());  // closed by Escape
    EXPECT_FALSE(
        run.Dump("Canvas/Pages/Account/AvatarChanger", 1)["active"].get<bool>());  // closed by picking an avatar
    const nlohmann::json save = run.Save();
    EXPECT_EQ(save["avatarID"], 3);
    EXPECT_EQ(save["name"], "Ёжик");
}

TEST(ScenarioTest, CasesBoughtInTheShopLandInTheInventoryAndTheSave) {
    testsupport::TempDir dir;
    const ScenarioRun run = RunScenario("buy_two_cases.script", dir.Path());
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    ASSERT_EQ(run.outputs.size(), 3u);
    EXPECT_EQ(run.Dump("Canvas/Pages/Inventory/Scroll")["components"][0]["totalCount"], 2);
    const nlohmann::json save = run.Save();
    // The balance on screen and in the save agree, and both purchases were paid.
    const double shownGold = std::stod(TextOf(run.Dump("Canvas/TopBar/Gold/Value")));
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
    ASSERT_EQ(run.outputs.size(), 4u);
    const nlohmann::json overview = run.Dump("Canvas/Overview");
    EXPECT_TRUE(overview["active"].get<bool>());  // the drop is shown on the overview
    const nlohmann::json* models = ChildNamed(overview, {"ModelView", "Holder", "models"});
    ASSERT_NE(models, nullptr);
    int shown = 0;
    for (const nlohmann::json& model : (*models)["children"]) shown += model["active"].get<bool>() ? 1 : 0;
    EXPECT_EQ(shown, 1) << "the drop's model, and only it";
    EXPECT_EQ(run.Dump("Canvas/Pages/Inventory/Scroll")["components"][0]["totalCount"], 2);
    const nlohmann::json save = run.Save();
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
    const nlohmann::json prefs = run.Prefs();
    EXPECT_EQ(prefs["countcase"], 1);
    EXPECT_EQ(prefs["countclick"], 1);
}

TEST(ScenarioTest, EscapeDuringASpinSkipsToTheDropTheFullRollGivesAndASecondEscapeClosesIt) {
    testsupport::TempDir dir, rolledDir;
    const ScenarioRun run = RunScenario("escape_during_spin.script", dir.Path());
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    ASSERT_EQ(run.outputs.size(), 4u);
    EXPECT_FALSE(run.Dump("Canvas/CaseScreen")["active"].get<bool>())
        << "the skipped spin ended in its grant, which closes the screen";
    EXPECT_TRUE(run.Dump("Canvas/Overview")["active"].get<bool>()) << "the drop is on the overview at once";
    EXPECT_FALSE(run.Dump("Canvas/Overview", 1)["active"].get<bool>()) << "the second Escape closes the overview";
    const nlohmann::json save = run.Save();
    ASSERT_EQ(save["itemData"].size(), 1u) << "exactly one grant, and the case gone";
    EXPECT_NE(save["itemData"][0]["type"], 2);
    EXPECT_EQ(save["qtySpins"], nlohmann::json::parse("[1,0,0,0]"));
    EXPECT_EQ(save["points"], 100);

    const ScenarioRun rolled = RunScenario("spin_to_rest.script", rolledDir.Path());
    ASSERT_EQ(rolled.exitCode, 0) << rolled.errors;
    const nlohmann::json rolledSave = rolled.Save();
    ASSERT_EQ(rolledSave["itemData"].size(), 1u);
    EXPECT_EQ(save["itemData"][0], rolledSave["itemData"][0]) << "skipping changed the drop";
}

// The names the case screen's contents list shows, and those its strip cells from `first` on hold.
std::set<std::string> ListedNames(const nlohmann::json& caseScreen) {
    std::set<std::string> names;
    // Inactive slots are passed over, and a name listed twice counts once because the result is a
    // set.
    for (const nlohmann::json& slot : (*ChildNamed(caseScreen, {"Includes"}))["children"])
        if (slot["active"].get<bool>()) names.insert(TextOf(*ChildNamed(slot, {"Rarity", "Name"})));
    return names;
}

TEST(ScenarioTest, TheActionPanelClosesWithTheOpeningAndTheNextStripShowsOnlyItsOwnCase) {
    testsupport::TempDir dir;
    const ScenarioRun run = RunScenario("open_two_cases.script", dir.Path());
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    ASSERT_EQ(run.outputs.size(), 5u);
    EXPECT_FALSE(run.Dump("Canvas/ActionPanel")["active"].get<bool>()) << "the panel stays under the case screen";
    EXPECT_FALSE(run.Dump("Canvas/ActionPanel", 1)["active"].get<bool>()) << "the panel is back after the drop";
    for (const size_t line : {0, 1}) {
        const nlohmann::json screen = run.Dump("Canvas/CaseScreen", line);
        const std::set<std::string> listed = ListedNames(screen);
        ASSERT_FALSE(listed.empty());
        const nlohmann::json& cells = (*ChildNamed(screen, {"Roulette", "Track", "Strip"}))["children"];
        ASSERT_GT(cells.size(), 10u);
        for (size_t i = 0; i < cells.size(); ++i) {
            if (i < 10) {
                EXPECT_FALSE((*ChildNamed(cells[i], {"Rarity"}))["active"].get<bool>())
                    << "lead-in cell " << i << " shows no name bar on screen " << line;
                continue;
            }
            const std::string shown = TextOf(*ChildNamed(cells[i], {"Rarity", "Name"}));
            const std::string held = cells[i]["components"][2]["item"];
            EXPECT_TRUE(listed.contains(shown)) << "cell " << i << " shows '" << shown << "' on screen " << line;
            EXPECT_EQ(held, shown) << "cell " << i << " on screen " << line;
        }
    }
    EXPECT_NE(ListedNames(run.Dump("Canvas/CaseScreen")), ListedNames(run.Dump("Canvas/CaseScreen", 1)))
        << "a case and a box of different contents";
    const nlohmann::json save = run.Save();
    ASSERT_EQ(save["itemData"].size(), 2u);
    EXPECT_EQ(save["itemData"][0]["type"], 2) << "the box is still there, unopened";
}

// A language table as key -> text.
std::map<std::string, std::string> LanguageTable(const std::string& name) {
    std::ifstream file(std::string(BRASKLIN_CONTENT_DIR) + "/Languages/" + name);
    const nlohmann::json document = nlohmann::json::parse(file);
    std::map<std::string, std::string> table;
    // A key that occurs twice keeps its last text, since each entry is assigned over the one
    // before.
    for (const nlohmann::json& item : document["items"]) table[item["key"]] = item["value"];
    return table;
}

std::string AsciiUpper(std::string text) {
    // Only a to z are changed. The bytes of Cyrillic letters in UTF-8 lie outside that range and
    // pass through untouched, with no dependence on the locale.
    for (char& c : text)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return text;
}

// What a Russian screen may show in Latin letters: the catalogue's item, case and collection names
// (as written and in capitals) and the texts the Russian table itself holds (the game's title).
std::vector<std::string> AllowedLatinTexts(const std::map<std::string, std::string>& russian) {
    std::ifstream file(std::string(BRASKLIN_CONTENT_DIR) + "/catalogue.json");
    const nlohmann::json catalogue = nlohmann::json::parse(file);
    std::vector<std::string> allowed;
    auto add = [&](const std::string& name) {
        allowed.push_back(name);
        allowed.push_back(AsciiUpper(name));
    };
    for (const auto& collection : catalogue["mainDB_"])
        for (const auto& item : collection["collection"]) add(item["name"]);
    for (const auto& caseInfo : catalogue["caseDB_"]) {
        // The search for the closing quote starts at 1 to step over the opening one. In "\"Dragon
        // Rise\" Case" it is found at 12, so 11 characters are taken from position 1, which gives
        // Dragon Rise.
        const std::string name = caseInfo["name"];
        add(name);
        // A collection is called as its cases are: the quoted part of "\"Dragon Rise\" Case".
        if (const size_t close = name.find('"', 1); name.starts_with('"') && close != std::string::npos)
            add(name.substr(1, close - 1));
    }
    for (const auto& [key, text] : russian) allowed.push_back(text);
    // Empty texts must go: EraseAll would find an empty part at the same place again and again and
    // would not end.
    std::erase_if(allowed, [](const std::string& text) { return text.empty(); });
    // Longest first, so that a short name cannot cut a piece out of a longer one. If Fable went
    // before "\"Fable\" Case", the word Case would be left over and reported.
    std::sort(allowed.begin(), allowed.end(), [](const auto& a, const auto& b) { return a.size() > b.size(); });
    return allowed;
}

void EraseAll(std::string& text, const std::string& part) {
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at))
        text.replace(at, part.size(), " ");
}

// Every label text of the objects that show (active, under active parents).
void ShownTexts(const nlohmann::json& object, const std::string& path,
                std::vector<std::pair<std::string, std::string>>& out) {
    if (!object["active"].get<bool>()) return;
    const std::string here = path + "/" + object["name"].get<std::string>();
    for (const nlohmann::json& component : object["components"])
        if (component["type"] == "Text") out.emplace_back(here, component["text"]);
    for (const nlohmann::json& child : object["children"]) ShownTexts(child, here, out);
}

TEST(ScenarioTest, InRussianNoScreenShowsAnEnglishWordOfTheGamesOwn) {
    testsupport::TempDir dir;
    const ScenarioRun run = RunScenario("russian_walk.script", dir.Path());
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    ASSERT_EQ(run.outputs.size(), 16u);
    const auto english = LanguageTable("en_US"), russian = LanguageTable("ru_RU");
    // English texts the Russian table words differently, cut at their number slots.
    std::vector<std::string> englishOnly;
    for (const auto& [key, text] : english) {
        if (russian.contains(key) && russian.at(key) == text) continue;
        std::string rest = text;
        for (size_t at = rest.find("{0}"); at != std::string::npos; at = rest.find("{0}")) rest.replace(at, 3, "\n");
        std::istringstream pieces(rest);
        for (std::string piece; std::getline(pieces, piece);) {
            piece.erase(0, piece.find_first_not_of(' '));
            piece.erase(piece.find_last_not_of(' ') + 1);
            if (std::any_of(piece.begin(), piece.end(),
                            [](char c) { return std::isalpha(static_cast<unsigned char>(c)); }))
                englishOnly.push_back(piece);
        }
    }
    const std::vector<std::string> allowed = AllowedLatinTexts(russian);
    const std::regex tags("<[^>]*>"), grades(R"(\b[IVX]+\b)"), latin("[A-Za-z]"), marketGold(R"(([0-9]) G\b)");
    std::set<std::string> screens;
    for (size_t line = 0; line < run.DumpCount(""); ++line) {
        const nlohmann::json scene = run.Dump("", line);
        std::vector<std::pair<std::string, std::string>> texts;
        for (const nlohmann::json& root : scene["children"]) ShownTexts(root, "", texts);
        for (const nlohmann::json& root : scene["children"])
            for (const nlohmann::json& panel : root["children"])
                if (panel["active"].get<bool>()) screens.insert(panel["name"]);
        for (const auto& [path, shown] : texts) {
            std::string text = std::regex_replace(shown, tags, " ");
            for (const std::string& name : allowed) EraseAll(text, name);
            for (const std::string& word : englishOnly)
                EXPECT_EQ(text.find(word), std::string::npos) << "'" << word << "' in '" << shown << "' at " << path;
            text = std::regex_replace(text, grades, " ");        // a rank's Roman grade
            text = std::regex_replace(text, marketGold, "$1 ");  // market prices' fixed " G"
            EXPECT_FALSE(std::regex_search(text, latin))
                << "'" << shown << "' at " << path << " (dump " << line << "): " << text;
        }
    }
    for (const char* screen : {"Pages", "TopBar", "TabBar", "ActionPanel", "CaseScreen", "PurchasePanel", "Overview",
                               "PromoPanel", "OfferPanel", "Market", "Stats", "CollectionBook"})
        EXPECT_TRUE(screens.contains(screen)) << screen << " was never shown";
}

// What the catalogue calls a record's art, by collection and position.
std::string CatalogueSprite(size_t collection, size_t position, const char* art) {
    // Positions count from zero, in the catalogue's own order. The file is read at every call, so
    // expected sprites follow the shipped data and are not written into the tests.
    std::ifstream file(std::string(BRASKLIN_CONTENT_DIR) + "/catalogue.json");
    const nlohmann::json catalogue = nlohmann::json::parse(file);
    return catalogue["mainDB_"][collection]["collection"][position][art]["sprite"];
}

// A reference into `object`, taken from its first component; the dump it comes from has to outlive
// it.
const nlohmann::json& MaterialOf(const nlohmann::json& object) { return object["components"][0]["material"]; }

TEST(ScenarioTest, InspectingOwnedItemsDressesTheirModelsWithSkinPatternStickersAndCharm) {
    testsupport::TempDir dir;
    testsupport::WriteShowcaseSave(dir.Path());
    const ScenarioRun run = RunScenario("inspect_items.script", dir.Path());
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    ASSERT_EQ(run.outputs.size(), 5u);

    const nlohmann::json rifle = run.Dump("Canvas/Overview/ModelView/Holder/models/AKR");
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

    const nlohmann::json slots = run.Dump("Canvas/Overview/ModelView/Holder/Stickers");
    const std::string sticker = CatalogueSprite(8, 7, "texture");
    const std::string expected[] = {sticker, "art/transparent", sticker, "art/transparent"};
    for (size_t i = 0; i < 4; ++i)
        EXPECT_EQ(MaterialOf(slots["children"][i])["textures"]["Base_Map"]["sprite"], expected[i]) << i;
    const nlohmann::json charm = run.Dump("Canvas/Overview/ModelView/Holder/CharmMain");
    EXPECT_TRUE(charm["active"].get<bool>());
    EXPECT_EQ(MaterialOf(charm["children"][1])["textures"]["_MainTex"]["sprite"], CatalogueSprite(10, 7, "texture"));
    EXPECT_EQ(charm["children"][1]["components"][0]["mesh"], "item/NewYear2021/Charm/Glowing Tinsel/mesh");

    const nlohmann::json knife = run.Dump("Canvas/Overview/ModelView/Holder/models/Karambit");
    EXPECT_TRUE(knife["active"].get<bool>());
    EXPECT_FALSE(knife["children"][0]["active"].get<bool>()) << "no StatTrack counter";
    EXPECT_EQ(MaterialOf(knife["children"][1])["textures"]["_MainTex"]["sprite"],
              "item/NewYear2021/Karambit/Tinsel Thread/skin");
    EXPECT_EQ(MaterialOf(knife["children"][1])["floats"]["_Angel"], 77);
    EXPECT_FALSE(run.Dump("Canvas/Overview/ModelView/Holder/CharmMain", 1)["active"].get<bool>())
        << "closing took the charm down";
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
        options.contentDir = BRASKLIN_CONTENT_DIR;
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

namespace {

// The text of the label `child` of a dumped object.
std::string LabelText(const nlohmann::json& dump, const char* child) {
    const nlohmann::json* label = ChildNamed(dump, {child});
    // A child that is not there gives an empty string instead of a null dereference, so the
    // comparison fails with a readable message.
    return label ? TextOf(*label) : std::string();
}

std::string TwoDecimals(double value) {
    char text[64];
    // Formats a number the way the price labels do, so that stored values can be compared with
    // text on the screen.
    std::snprintf(text, sizeof text, "%.2f", value);
    return text;
}

// The tiles of a dumped scroll view whose rectangles lie wholly inside its viewport.
std::vector<std::string> TilesInView(const nlohmann::json& view) {
    const nlohmann::json& window = view["rect"];
    // y is the lower edge and grows upwards, so the top is y plus height. A tile counts only if
    // both its edges lie within these limits; one cut off by the border is left out.
    const float bottom = window["y"], top = bottom + window["height"].get<float>();
    std::vector<std::string> names;
    // Names come in the order of the children, so the first and last of the result are the first
    // and last tiles wholly in view.
    for (const nlohmann::json& tile : (*ChildNamed(view, {"Cases"}))["children"]) {
        const float y = tile["rect"]["y"], height = tile["rect"]["height"];
        if (y >= bottom && y + height <= top) names.push_back(tile["name"]);
    }
    return names;
}

float ContentPosition(const nlohmann::json& view) {
    for (const nlohmann::json& component : view["components"])
        if (component["type"] == "Scroll") return component["contentPosition"];
    // No position the tests expect is negative, so an object without a scroll component fails the
    // comparison.
    return -1;
}

std::string Upper(std::string text) {
    // The cast is needed because toupper is undefined for negative values, which a plain char can
    // have.
    for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

}  // namespace

TEST(ScenarioTest, ADropIsSoldAtItsPriceAnOfferIsBoughtAndTheTradingPlaceFiltered) {
    testsupport::TempDir dir;
    const ScenarioRun run = RunScenario("market_trade.script", dir.Path());
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    ASSERT_EQ(run.outputs.size(), 9u);

    // Selling: the balance rises by exactly the drop's stored price, shown on the market screen.
    const nlohmann::json opened = run.Save();
    ASSERT_EQ(opened["itemData"].size(), 1u);
    const double dropPrice = opened["itemData"][0]["price"];
    EXPECT_EQ(TextOf(run.Dump("Canvas/Market/OwnedControls/Price")), TwoDecimals(dropPrice) + " G");
    const nlohmann::json sold = run.Save(1);
    EXPECT_TRUE(sold["itemData"].empty());
    EXPECT_EQ(sold["gold"].get<double>(), opened["gold"].get<double>() + dropPrice);

    // Buying: the first offer's row, then the row sold; the balance falls by exactly what the new
    // entry is worth, which is the price the row showed.
    const nlohmann::json row = run.Dump("Canvas/Market/Offers/0");
    const nlohmann::json soldButton = run.Dump("Canvas/Market/Offers/0/Buy");
    EXPECT_FALSE(soldButton["components"][1]["interactable"].get<bool>());
    EXPECT_EQ(LabelText(soldButton, "Label"), "Sold");
    const nlohmann::json bought = run.Save(2);
    ASSERT_EQ(bought["itemData"].size(), 1u);
    const nlohmann::json& entry = bought["itemData"][0];
    const double paid = entry["price"];
    EXPECT_EQ(LabelText(row, "Price"), TwoDecimals(paid) + " G");
    EXPECT_EQ(LabelText(row, "Name"), entry["info"]["name"].get<std::string>());
    EXPECT_EQ(bought["gold"].get<double>(), sold["gold"].get<double>() - paid);

    // Filtering to Fable and Rare: the grid counts the Rare items of Fable (guns twice, with their
    // StatTrack twins) and every cell in view shows one of them.
    std::ifstream file(std::string(BRASKLIN_CONTENT_DIR) + "/catalogue.json");
    const nlohmann::json catalogue = nlohmann::json::parse(file);
    const nlohmann::json& fable = catalogue["mainDB_"][0];
    const std::set<std::string> nonGuns = {"Butterfly", "DaggerKnife", "FlipKnife", "jKommando", "Karambit", "Kunai",
                                           "M9Bayonet", "Scorpion",    "Gloves",    "Graffity",  "Tanto",    "Kukri",
                                           "Stiletto",  "Fang",        "Sticker",   "Charm"};
    std::set<std::string> rareFable;
    int expected = 0;
    for (const nlohmann::json& item : fable["collection"]) {
        if (item["rarity"] != "Rare") continue;
        rareFable.insert(item["name"].get<std::string>());
        expected += nonGuns.contains(item["type"].get<std::string>()) || fable["CantBeStattrack"].get<bool>() ? 1 : 2;
    }
    ASSERT_GT(expected, 0);
    const nlohmann::json grid = run.Dump("Canvas/Pages/Shop/Market/Scroll");
    EXPECT_EQ(grid["components"][0]["totalCount"], expected);
    const nlohmann::json* content = ChildNamed(grid, {"Viewport", "Content"});
    ASSERT_NE(content, nullptr);
    int shown = 0;
    for (const nlohmann::json& cell : (*content)["children"]) {
        if (!cell["active"].get<bool>()) continue;
        ++shown;
        EXPECT_TRUE(rareFable.contains(LabelText(cell, "Name"))) << LabelText(cell, "Name");
    }
    EXPECT_EQ(shown, expected);
    const nlohmann::json* mirrored = ChildNamed(run.Dump("Canvas/Pages/Shop/Market/Categories"), {"Collection_Fable"});
    EXPECT_NE(mirrored, nullptr) << "the chosen chips are mirrored on the market section";
    EXPECT_NE(ChildNamed(run.Dump("Canvas/Pages/Shop/Market/Categories"), {"Rarity_Rare"}), nullptr);

    const nlohmann::json prefs = run.Prefs();
    EXPECT_EQ(prefs["AcceptOffer"], 1);
    EXPECT_EQ(prefs["outfilter"], 1);
    EXPECT_EQ(prefs["countclick"], 3) << "two action panels and one trading-place opening";
}

TEST(ScenarioTest, TheShopScrollsByWheelAndByDragToItsLastCase) {
    testsupport::TempDir dir;
    const ScenarioRun run = RunScenario("scroll_the_shop.script", dir.Path());
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    ASSERT_EQ(run.outputs.size(), 5u);
    // Six tiles a row, 182 units a row: at the start rows 0-3 are whole in view.
    std::vector<std::string> start = TilesInView(run.Dump("Canvas/Pages/Shop"));
    ASSERT_FALSE(start.empty());
    EXPECT_EQ(start.front(), "Case0");
    EXPECT_EQ(start.back(), "Case23");
    // Three notches towards the player lift the list by 360 units: rows 2-5 are whole in view.
    EXPECT_EQ(ContentPosition(run.Dump("Canvas/Pages/Shop", 1)), 360);
    std::vector<std::string> wheeled = TilesInView(run.Dump("Canvas/Pages/Shop", 1));
    EXPECT_EQ(wheeled.front(), "Case12");
    EXPECT_EQ(wheeled.back(), "Case35");
    // The drag starts on a tile (which takes the press) and glides on to the end of the list: the
    // rows' height, with the shop's section tabs above the first row.
    const nlohmann::json& end = run.Dump("Canvas/Pages/Shop", 2);
    EXPECT_EQ(ContentPosition(end), 730);
    std::vector<std::string> dragged = TilesInView(end);
    EXPECT_EQ(dragged.front(), "Case24");
    EXPECT_EQ(dragged.back(), "Case47");
    const nlohmann::json* last = ChildNamed(end, {"Cases", "Case47", "Name"});
    ASSERT_NE(last, nullptr);
    EXPECT_EQ(TextOf(run.Dump("Canvas/CaseScreen/CaseName")), Upper(TextOf(*last)))
        << "the last tile, tapped, opened its case";
    EXPECT_EQ(ContentPosition(run.Dump("Canvas/Pages/Shop", 3)), 730 - 120);
}

// How many saved entries carry this name.
size_t CountNamed(const nlohmann::json& save, const std::string& name) {
    return static_cast<size_t>(
        std::count_if(save["itemData"].begin(), save["itemData"].end(),
                      [&](const nlohmann::json& entry) { return entry["info"]["name"] == name; }));
}

TEST(ScenarioTest, AStickerFittedInTheThirdSlotEndsAsItsReferenceOnTheSavedWeapon) {
    testsupport::TempDir dir;
    testsupport::WriteWorkshopSave(dir.Path());
    const ScenarioRun run = RunScenario("fit_a_sticker.script", dir.Path());
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    ASSERT_EQ(run.outputs.size(), 3u);
    // Every weapon is offered, the knife, the charm and the cases are not.
    EXPECT_EQ((*ComponentOf(run.Dump("Canvas/Pages/Inventory/SelectScroll"), "RecyclingListView"))["totalCount"], 13);
    const nlohmann::json slots = run.Dump("Canvas/Overview/ModelView/Holder/Stickers");
    const std::string sticker = CatalogueSprite(8, 7, "texture");
    EXPECT_EQ(MaterialOf(slots["children"][2])["textures"]["Base_Map"]["sprite"], sticker);
    const nlohmann::json save = run.Save();
    EXPECT_EQ(CountNamed(save, "Sticker \"Bracket Ghost\""), 0u) << "the sticker is used up";
    ASSERT_EQ(save["itemData"].size(), testsupport::WorkshopSave().itemData.size() - 1);
    const nlohmann::json& rifle = save["itemData"][testsupport::WorkshopRifle - 1];
    EXPECT_EQ(rifle["info"]["name"], "AKR \"Willow Facet\"");
    EXPECT_EQ(rifle["info"]["stickers"], nlohmann::json::parse(R"(["8/7", "", "8/7", ""])"));
}

TEST(ScenarioTest, ACharmHungOnAWeaponEndsAsItsReferenceAndTheCellShowsIt) {
    testsupport::TempDir dir;
    testsupport::WriteWorkshopSave(dir.Path());
    const ScenarioRun run = RunScenario("fit_a_charm.script", dir.Path());
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    ASSERT_EQ(run.outputs.size(), 3u);
    const nlohmann::json charm = run.Dump("Canvas/Overview/ModelView/Holder/CharmMain");
    EXPECT_TRUE(charm["active"].get<bool>()) << "the charm previews on the weapon";
    EXPECT_EQ(MaterialOf(charm["children"][1])["textures"]["_MainTex"]["sprite"], CatalogueSprite(10, 8, "texture"));
    const nlohmann::json cell = run.Dump("Canvas/Pages/Inventory/Scroll/Viewport/Content/2");
    const nlohmann::json* cellCharm = ChildNamed(cell, {"Charm"});
    ASSERT_NE(cellCharm, nullptr);
    EXPECT_TRUE((*cellCharm)["active"].get<bool>());
    EXPECT_EQ((*cellCharm)["components"][0]["sprite"], CatalogueSprite(10, 8, "icon"));
    const nlohmann::json save = run.Save();
    EXPECT_EQ(CountNamed(save, "Charm \"Lucky Tinsel\""), 0u);
    const nlohmann::json& weapon = save["itemData"][testsupport::WorkshopFirstCommon - 1];
    EXPECT_EQ(weapon["info"]["name"], "M40 \"Hearth Lattice\"");
    EXPECT_EQ(weapon["info"]["charm"], nlohmann::json::parse(R"(["10/8"])"));
}

TEST(ScenarioTest, TenWeaponsCraftedBecomeOneOfTheNextRarity) {
    testsupport::TempDir dir;
    testsupport::WriteWorkshopSave(dir.Path());
    const ScenarioRun run = RunScenario("craft_ten.script", dir.Path());
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    ASSERT_EQ(run.outputs.size(), 5u);
    EXPECT_FALSE(run.Dump("Canvas/Pages/Inventory/Toolbar")["active"].get<bool>())
        << "no tool bar between the candidates' first row";
    const nlohmann::json panel = run.Dump("Canvas/Pages/Inventory/CraftPanel");
    EXPECT_EQ(TextOf(*ChildNamed(panel, {"Status"})), "10/10");
    const std::string odds = TextOf(*ChildNamed(panel, {"Odds"}));
    for (const char* result : {"M4 \"Willow Murmur\"", "M4 \"Fernlight Crest\"", "MP5 \"Acorn Socket\""})
        EXPECT_NE(odds.find(std::string(result) + "</color>  33.33%"), std::string::npos) << odds;
    EXPECT_TRUE(run.Dump("Canvas/Overview")["active"].get<bool>()) << "the result is shown";
    const nlohmann::json save = run.Save();
    const size_t before = testsupport::WorkshopSave().itemData.size();
    ASSERT_EQ(save["itemData"].size(), before - 10 + 1);
    for (const char* input : {"M40 \"Hearth Lattice\"", "M110 \"Lantern Runner\"", "G22 \"Lantern Vane\""})
        EXPECT_EQ(CountNamed(save, input), 0u) << input;
    EXPECT_EQ(CountNamed(save, "AKR12 \"Clutch Circuit\""), 1u) << "the unchosen weapons stay";
    const nlohmann::json& made = save["itemData"].back();
    EXPECT_EQ(made["info"]["collection"], 0);
    EXPECT_FALSE(made["info"]["stattrack"].get<bool>());
    EXPECT_NE(odds.find(made["info"]["name"].get<std::string>()), std::string::npos);
    EXPECT_EQ(run.Prefs()["craft"], 1);
}

TEST(ScenarioTest, TheWeaponChosenForTheShootingRangeKeepsItsMarkerAcrossARestart) {
    testsupport::TempDir dir;
    testsupport::WriteWorkshopSave(dir.Path());
    const ScenarioRun run = RunScenario("range_weapon.script", dir.Path());
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    ASSERT_EQ(run.outputs.size(), 2u);
    EXPECT_TRUE(run.Dump("Canvas/Pages/Inventory/Scroll/Viewport/Content/4/Use")["active"].get<bool>());
    EXPECT_FALSE(run.Dump("Canvas/Pages/Inventory/Scroll/Viewport/Content/5/Use")["active"].get<bool>());
    const ScenarioRun again = RunScenario("range_weapon_after_restart.script", dir.Path());
    ASSERT_EQ(again.exitCode, 0) << again.errors;
    ASSERT_EQ(again.outputs.size(), 2u);
    EXPECT_TRUE(again.Dump("Canvas/Pages/Inventory/Scroll/Viewport/Content/4/Use")["active"].get<bool>());
    EXPECT_EQ(again.Save()["selectedWeapon"], 4);
}

// The shipped list's welcome code is valid from 2026 through 2030.
TEST(ScenarioTest, TheWelcomeCodeGrantsItsRewardOnceAndIsRemembered) {
    testsupport::TempDir dir;
    const ScenarioRun run = RunScenario("redeem_promo_code.script", dir.Path());
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    ASSERT_EQ(run.outputs.size(), 8u);
    EXPECT_EQ(TextOf(run.Dump("Canvas/PromoPanel/Box/Status")), "Enter a promo code");
    EXPECT_EQ(TextOf(run.Dump("Canvas/PromoPanel/Box/Status", 1)), "Code accepted! Your reward has been added");
    EXPECT_EQ(TextOf(run.Dump("Canvas/TopBar/Gold/Value")), "1000.00");
    EXPECT_EQ(TextOf(run.Dump("Canvas/TopBar/Coin/Value")), "1000");
    EXPECT_EQ(TextOf(run.Dump("Canvas/PromoPanel/Box/Status", 2)), "You have already used this code");
    EXPECT_EQ(run.Dump("Canvas/PromoPanel/Box/Code")["components"][1]["text"], "")
        << "the field is emptied after every attempt";
    EXPECT_FALSE(run.Dump("Canvas/PromoPanel")["active"].get<bool>()) << "Escape closes the panel";
    const nlohmann::json save = run.Save();
    EXPECT_EQ(save["activatedPromo"], nlohmann::json::array({"WELCOME2027"}));
    EXPECT_DOUBLE_EQ(save["gold"].get<double>(), 1000);
    EXPECT_DOUBLE_EQ(save["coin"].get<double>(), 1000);
}

TEST(ScenarioTest, AGoldAdWatchedToTheEndPaysAndOneClosedEarlyDoesNot) {
    testsupport::TempDir dir;
    const ScenarioRun run = RunScenario("watch_free_gold.script", dir.Path());
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    ASSERT_EQ(run.outputs.size(), 7u);
    const auto button = [](const nlohmann::json& dump) { return dump["components"][1]; };
    EXPECT_FALSE(button(run.Dump("Canvas/OfferPanel/Box/WatchGold"))["interactable"].get<bool>()) << "no ad yet";
    EXPECT_EQ(TextOf(run.Dump("Canvas/OfferPanel/Box/WatchGold")["children"][0]), "Loading...");
    EXPECT_TRUE(button(run.Dump("Canvas/OfferPanel/Box/WatchGold", 1))["interactable"].get<bool>());
    EXPECT_EQ(TextOf(run.Dump("Canvas/OfferPanel/Box/WatchGold", 1)["children"][0]), "Watch");
    EXPECT_TRUE(run.Dump("Canvas/AdOverlay")["active"].get<bool>()) << "the ad is on screen";
    const nlohmann::json overlay = run.Dump("Canvas/AdOverlay");
    const nlohmann::json* caption = ChildNamed(overlay, {"Caption"});
    ASSERT_NE(caption, nullptr);
    EXPECT_EQ(TextOf(*caption), "Rewarded advertisement");
    EXPECT_EQ(TextOf(run.Dump("Canvas/TopBar/Gold/Value")), "2000.00");
    EXPECT_EQ(TextOf(run.Dump("Canvas/TopBar/Gold/Value", 1)), "2000.00") << "closed early: no second reward";
    EXPECT_EQ(TextOf(run.Dump("Canvas/TopBar/Coin/Value")), "0");
    EXPECT_DOUBLE_EQ(run.Save()["gold"].get<double>(), 2000);
}

// The offer's buttons follow ads that loaded long before the panel first opened, and again on the
// next opening.
TEST(ScenarioTest, TheOfferPanelOpenedLateCanWatchBothAdsAndEachPaysOnce) {
    testsupport::TempDir dir;
    const ScenarioRun run = RunScenario("offer_panel_late.script", dir.Path());
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    ASSERT_EQ(run.outputs.size(), 7u);
    for (const auto& [path, line] :
         {std::pair{"Canvas/OfferPanel/Box/WatchGold", 0u}, std::pair{"Canvas/OfferPanel/Box/WatchCoin", 0u},
          std::pair{"Canvas/OfferPanel/Box/WatchGold", 1u}, std::pair{"Canvas/OfferPanel/Box/WatchCoin", 1u}}) {
        const nlohmann::json button = run.Dump(path, line);
        EXPECT_TRUE(button["components"][1]["interactable"].get<bool>()) << button["name"] << " at line " << line;
        EXPECT_EQ(TextOf(button["children"][0]), "Watch") << button["name"] << " at line " << line;
    }
    EXPECT_EQ(TextOf(run.Dump("Canvas/TopBar/Gold/Value")), "2000.00") << "the Gold ad paid";
    EXPECT_EQ(TextOf(run.Dump("Canvas/TopBar/Gold/Value", 1)), "2000.00") << "and only once";
    EXPECT_EQ(TextOf(run.Dump("Canvas/TopBar/Coin/Value")), "2000") << "the Coin ad paid once";
}

TEST(ScenarioTest, AnItemAdWatchedFromTheFreeRewardsPanelGrantsItsItemOnTheOverviewOverThePanel) {
    testsupport::TempDir dir;
    const ScenarioRun run = RunScenario("watch_item_reward.script", dir.Path());
    // The overview's close control is tapped: it fails, naming the panel, when the panel covers it.
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    ASSERT_EQ(run.outputs.size(), 5u);
    EXPECT_EQ(TextOf(run.Dump("Canvas/RewardsPanel/Box/Cards/Awm/Watch")["children"][0]), "Loading...");
    EXPECT_EQ(TextOf(run.Dump("Canvas/RewardsPanel/Box/Cards/Awm/Watch", 1)["children"][0]), "Watch");
    ASSERT_NE(ComponentOf(run.Dump("Canvas/RewardsPanel/Box/Cards/Awm/Watch"), "ButtonFeedback"), nullptr);
    EXPECT_EQ((*ComponentOf(run.Dump("Canvas/RewardsPanel/Box/Cards/Awm/Watch"), "ButtonFeedback"))["state"],
              "disabled")
        << "no ad yet: the control looks it";
    EXPECT_EQ((*ComponentOf(run.Dump("Canvas/RewardsPanel/Box/Cards/Awm/Watch", 1), "ButtonFeedback"))["state"],
              "normal");
    const std::string shown = TextOf(run.Dump("Canvas/Overview/ItemName"));
    EXPECT_TRUE(run.Dump("Canvas/RewardsPanel")["active"].get<bool>()) << "the panel waits under the overview";
    const nlohmann::json save = run.Save();
    ASSERT_EQ(save["itemData"].size(), 1u);
    const std::string granted = save["itemData"][0]["info"]["name"];
    EXPECT_TRUE(granted == "AWM \"Phoenix\"" || granted == "AWM \"Treasure Hunter\"") << granted;
    std::string upper = granted;
    for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    EXPECT_EQ(shown.rfind(upper, 0), 0u) << "the overview shows " << shown;
}

TEST(ScenarioTest, ACaseAdWatchedFromTheFreeRewardsPanelSaysOverThePanelWhichCaseItAdded) {
    testsupport::TempDir dir;
    const ScenarioRun run = RunScenario("watch_case_reward.script", dir.Path());
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    ASSERT_EQ(run.outputs.size(), 4u);
    const nlohmann::json save = run.Save();
    ASSERT_EQ(save["itemData"].size(), 1u);
    const std::string granted = save["itemData"][0]["info"]["name"];
    EXPECT_TRUE(granted == "\"Fable\" Case" || granted == "\"Nameless\" Case") << granted;
    const nlohmann::json notice = run.Dump("Canvas/RewardsPanel/CaseAdded");
    EXPECT_TRUE(notice["activeInHierarchy"].get<bool>()) << "the notice shows over the open panel";
    const nlohmann::json* message = ChildNamed(notice, {"Inside", "Message"});
    ASSERT_NE(message, nullptr);
    EXPECT_EQ(TextOf(*message), "Added: " + granted);
    const nlohmann::json* icon = ChildNamed(notice, {"Inside", "Icon"});
    ASSERT_NE(icon, nullptr);
    EXPECT_NE((*icon)["components"][0]["sprite"], "") << "with the case's picture";
    EXPECT_TRUE(run.Dump("Canvas/RewardsPanel")["active"].get<bool>()) << "the panel stays open for the next ad";
    EXPECT_FALSE(run.Dump("Canvas/RewardsPanel/CaseAdded", 1)["active"].get<bool>()) << "the notice goes by itself";
}

TEST(ScenarioTest, ANewPlayerIsToldWhatToDoUntilTheFirstCaseIsBought) {
    testsupport::TempDir dir;
    const ScenarioRun run = RunScenario("first_run.script", dir.Path());
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    ASSERT_EQ(run.outputs.size(), 4u);
    const auto noMoney = [](const nlohmann::json& hint) { return ChildNamed(hint, {"NoMoney"}); };
    EXPECT_TRUE(run.Dump("Canvas/Pages/Inventory/EmptyHint")["active"].get<bool>());
    ASSERT_NE(noMoney(run.Dump("Canvas/Pages/Inventory/EmptyHint")), nullptr);
    EXPECT_TRUE((*noMoney(run.Dump("Canvas/Pages/Inventory/EmptyHint")))["active"].get<bool>())
        << "nothing is affordable with no money";
    const nlohmann::json account = run.Dump("Canvas/Pages/Account");
    const nlohmann::json* accountPage = ComponentOf(account, "CanvasGroup");
    ASSERT_NE(accountPage, nullptr);
    EXPECT_EQ((*accountPage)["alpha"], 1) << "the hint's control shows the account page";
    const nlohmann::json afterReward = run.Dump("Canvas/Pages/Inventory/EmptyHint", 1);
    EXPECT_TRUE(afterReward["active"].get<bool>()) << "still empty";
    EXPECT_FALSE((*noMoney(afterReward))["active"].get<bool>()) << "2500 Gold buys a case";
    EXPECT_FALSE(run.Dump("Canvas/Pages/Inventory/EmptyHint", 2)["active"].get<bool>())
        << "a bought case replaces the hint";
}

TEST(ScenarioTest, ThreeCasinoSpinsPayWhatTheirLastPrizesSayAndAreCountedAndSaved) {
    testsupport::TempDir dir;
    const ScenarioRun run = RunScenario("casino_spins.script", dir.Path());
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    ASSERT_EQ(run.outputs.size(), 8u);
    EXPECT_EQ(TextOf(run.Dump("Canvas/Casino/Gold/Value")), "2500.00") << "a bet with a minus does nothing";
    const std::string prefix = "Last prize: ";
    const std::string currency = " G";
    const double bets[] = {100, 250, 50};
    double paid = 0;
    // The loss streak follows from the prizes: less than the bet is a loss, more is not (a prize
    // equal to the bet could be either, and leaves the streak unknown).
    std::optional<int> streak = 0;
    for (size_t spin = 0; spin < 3; ++spin) {
        const std::string text = TextOf(run.Dump("Canvas/Casino/LastPrize", spin));
        ASSERT_EQ(text.rfind(prefix, 0), 0u) << text;
        ASSERT_EQ(text.substr(text.size() - currency.size()), currency) << text;
        const double prize = std::stod(text.substr(prefix.size(), text.size() - prefix.size() - currency.size()));
        paid += prize;
        if (!streak || prize == bets[spin])
            streak.reset();
        else if (prize < bets[spin])
            ++*streak;
        else if (*streak >= 3)
            streak = 0;
    }
    const double gold = 2500 - 100 - 250 - 50 + paid;
    EXPECT_DOUBLE_EQ(std::stod(TextOf(run.Dump("Canvas/Casino/Gold/Value", 1))), gold);
    const nlohmann::json payback = run.Dump("Canvas/Casino/Odds/Box/Table/Payback");
    EXPECT_EQ(TextOf(*ChildNamed(payback, {"Value"})), "73.8%");
    EXPECT_EQ(TextOf(*ChildNamed(payback, {"SoftValue"})), "84.8%");
    const nlohmann::json save = run.Save();
    EXPECT_DOUBLE_EQ(save["gold"].get<double>(), gold);
    EXPECT_EQ(save["points"], 300);
    if (streak) {
        EXPECT_EQ(save["loseStrike"], *streak);
    }
    EXPECT_EQ(run.Prefs()["countcase"], 3);
}

TEST(ScenarioTest, ClickerTapsAndUpgradesThroughTheButtonsAndSpaceAreSaved) {
    testsupport::TempDir dir;
    const ScenarioRun run = RunScenario("clicker_taps.script", dir.Path());
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    ASSERT_EQ(run.outputs.size(), 2u);
    const nlohmann::json screen = run.Dump("Canvas/Clicker");
    EXPECT_EQ(TextOf(*ChildNamed(screen, {"Clicks"})), "Total clicks: 8");
    EXPECT_EQ(TextOf(*ChildNamed(screen, {"GoldCard", "PerTap"})), "0.5");
    EXPECT_EQ(TextOf(*ChildNamed(screen, {"CoinCard", "PerTap"})), "2");
    EXPECT_EQ(TextOf(*ChildNamed(screen, {"GoldCard", "Upgrade", "Price"})), "20");
    EXPECT_EQ(TextOf(*ChildNamed(screen, {"Gold", "Value"})), "2482.50");
    const nlohmann::json save = run.Save();
    EXPECT_EQ(save["clicks"], 8) << "six taps at level 1 (one too soon after another), two at level 2";
    EXPECT_EQ(save["goldClickLvl"], 2);
    EXPECT_EQ(save["coinClickLvl"], 2);
    EXPECT_DOUBLE_EQ(save["gold"].get<double>(), 2500 + 6 * 0.25 - 10 - 10 + 2 * 0.5);
    EXPECT_DOUBLE_EQ(save["coin"].get<double>(), 2500 + 6 * 1 + 2 * 2);
}

TEST(ScenarioTest, EnterBuysTwoCasesAndTheNoticeOpensOneOfThemOnTheCaseScreen) {
    testsupport::TempDir dir;
    const ScenarioRun run = RunScenario("buy_then_open.script", dir.Path());
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    ASSERT_EQ(run.outputs.size(), 6u);
    const nlohmann::json shopScreen = run.Dump("Canvas/CaseScreen");
    EXPECT_EQ(TextOf(*ChildNamed(shopScreen, {"Buy", "Label"})), "Buy for 280 Gold");
    EXPECT_EQ(TextOf(*ChildNamed(shopScreen, {"Balance"})), "Balance: 2500.00 Gold");
    const nlohmann::json panel = run.Dump("Canvas/PurchasePanel/Box");
    EXPECT_EQ(TextOf(*ChildNamed(panel, {"Qty"})), "2");
    EXPECT_EQ(TextOf(*ChildNamed(panel, {"Buy", "Label"})), "Buy for 560 Gold");
    EXPECT_EQ(TextOf(*ChildNamed(panel, {"Balance"})), "Balance: 2500.00 Gold");

    const nlohmann::json toast = run.Dump("Canvas/PurchaseToast");
    EXPECT_TRUE(toast["active"].get<bool>()) << "Enter bought, and the purchase was announced";
    EXPECT_EQ(TextOf(*ChildNamed(toast, {"Message"})), "Added: 2 × \"Fable\" Case");

    const nlohmann::json screen = run.Dump("Canvas/CaseScreen", 1);
    EXPECT_TRUE(screen["active"].get<bool>());
    EXPECT_EQ(TextOf(*ChildNamed(screen, {"CaseName"})), "\"FABLE\" CASE");
    EXPECT_TRUE((*ChildNamed(screen, {"Open"}))["active"].get<bool>()) << "opened as an owned case, ready to spin";
    EXPECT_FALSE((*ChildNamed(screen, {"Buy"}))["active"].get<bool>());
    EXPECT_FALSE(run.Dump("Canvas/PurchaseToast", 1)["active"].get<bool>()) << "the notice is done once used";

    const nlohmann::json save = run.Save();
    EXPECT_DOUBLE_EQ(save["gold"].get<double>(), 2500 - 2 * 280);
    ASSERT_EQ(save["itemData"].size(), 2u);
    EXPECT_EQ(save["itemData"][0]["type"], 2) << "one case is left";
    EXPECT_NE(save["itemData"][1]["type"], 2) << "the other became the drop";
    EXPECT_EQ(save["qtySpins"], nlohmann::json::parse("[1,0,0,0]"));
}
