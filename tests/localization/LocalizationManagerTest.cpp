#include "localization/LocalizationManager.h"

#include <map>
#include <ostream>
#include <stdexcept>

#include <gtest/gtest.h>

#include "LocalizationScene.h"
#include "platform/core/Log.h"

namespace {

using localizationtest::LocalizationScene;
using localizationtest::TableFolder;

// "A" exists only in this table and "Shared" also in a later one, so look-ups can tell a kept
// table from a replaced one.
const char* const EnglishTable = R"({"items": [{"key": "A", "value": "a"}, {"key": "Shared", "value": "en"}]})";

// One file to load over the English table. If the file can't be read or parsed, the old texts
// stay: "A" still gives "a". Once the JSON parses, the old texts are gone even when the load
// fails, and items before the faulty one remain. With the keys B, C, B, D the load stops at the
// second B, so B is "first", C is "c" and D is missing.
struct LoadCase {
    const char* name;
    const char* langName;
    // nullptr: no file is written for langName.
    const char* fileText;
    // The expected result of the load; it also decides which language and change count are
    // expected afterwards.
    bool completes;
    // Look-ups after the load; "<missing>" when the key must fail.
    std::map<std::string, std::string> lookups;
};

// GoogleTest finds this overload by the argument's type and prints the case name in failure
// messages instead of raw bytes.
void PrintTo(const LoadCase& test, std::ostream* out) { *out << test.name; }

// Each case starts from the English table loaded at start, then loads `langName`.
const LoadCase LoadCases[] = {
    {"MissingFile", "xx_XX", nullptr, false, {{"A", "a"}, {"Shared", "en"}}},
    {"NotJson", "xx_XX", R"({"items": [{"key": "A", )", false, {{"A", "a"}, {"Shared", "en"}}},
    {"EmptyFile", "xx_XX", "", false, {{"A", "a"}, {"Shared", "en"}}},
    {"NumberOutOfRange", "xx_XX", R"({"items": [], "n": 1e400})", false, {{"A", "a"}, {"Shared", "en"}}},
    {"PathLeavingTheFolder", "../Languages/en_US", nullptr, false, {{"A", "a"}}},
    {"NoItemList", "xx_XX", R"({"entries": []})", false, {{"A", "<missing>"}, {"Shared", "<missing>"}}},
    {"ItemListNotAnArray", "xx_XX", R"({"items": {"key": "A", "value": "b"}})", false, {{"A", "<missing>"}}},
    {"NotAnObject", "xx_XX", R"([{"key": "A", "value": "b"}])", false, {{"A", "<missing>"}}},
    {"RepeatedKeyKeepsTheFirstAndStops",
     "xx_XX",
     R"({"items": [{"key": "B", "value": "first"}, {"key": "C", "value": "c"},
                   {"key": "B", "value": "second"}, {"key": "D", "value": "d"}]})",
     false,
     {{"A", "<missing>"}, {"B", "first"}, {"C", "c"}, {"D", "<missing>"}}},
    {"ItemWithoutTextValueStops",
     "xx_XX",
     R"({"items": [{"key": "B", "value": "b"}, {"key": "C", "value": 5}, {"key": "D", "value": "d"}]})",
     false,
     {{"B", "b"}, {"C", "<missing>"}, {"D", "<missing>"}}},
    {"EmptyItemsCompletes", "xx_XX", R"({"items": []})", true, {{"A", "<missing>"}, {"Shared", "<missing>"}}},
    {"ValidTableReplacesTheOldOne",
     "xx_XX",
     R"({"items": [{"key": "Shared", "value": "xx"}, {"key": "", "value": "blank"}], "extra": 1})",
     true,
     {{"A", "<missing>"}, {"Shared", "xx"}, {"", "blank"}}},
};

class LoadLocalizedTextTest : public ::testing::TestWithParam<LoadCase> {};

TEST_P(LoadLocalizedTextTest, CompletesOrFailsAsTheFileAllows) {
    const LoadCase& test = GetParam();
    TableFolder tables;
    tables.Write("en_US", EnglishTable);
    // An empty fileText still creates an empty file, which is a different case from no file at
    // all.
    if (test.fileText) tables.Write(test.langName, test.fileText);
    LocalizationScene game(tables.Path());
    game.Start();
    // Makes sure the English table is in place, since every expectation below is measured against
    // it.
    ASSERT_TRUE(LocalizationManager::IsReady());

    EXPECT_EQ(game.manager->LoadLocalizedText(test.langName), test.completes);

    // The name moves only with a completed load. After a table that breaks off half-way, the
    // language is still en_US although the texts no longer are.
    const std::string expectedLanguage = test.completes ? test.langName : "en_US";
    EXPECT_EQ(game.manager->CurrentLanguage(), expectedLanguage);
    EXPECT_EQ(game.StoredLanguage(), expectedLanguage);
    EXPECT_EQ(game.changeCount, test.completes ? 1 : 0);
    // Readiness survives a failed load, even one that left no texts behind.
    EXPECT_TRUE(LocalizationManager::IsReady());
    for (const auto& [key, value] : test.lookups) EXPECT_EQ(game.Lookup(key), value) << "key \"" << key << "\"";
}

// The generator turns each case name into a test name, so the names must be unique and may hold
// only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Files, LoadLocalizedTextTest, ::testing::ValuesIn(LoadCases),
                         [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

TEST(LocalizationManagerTest, UnknownKeyFailsWithTheKeyInQuotesAndNoTrimmingOrCaseFolding) {
    LocalizationScene game;
    game.Prefs().SetString("Language", "en_US");
    game.Start();
    EXPECT_EQ(game.manager->GetLocalizedValue("Buy"), "Buy");
    // Each near miss differs from "Buy" only by a space or by case, apart from the last, which
    // resembles no key.
    for (const std::string key : {"Buy ", "buy", " Buy", "BUY", "NoSuchKey"}) {
        try {
            game.manager->GetLocalizedValue(key);
            // Reached only if the look-up returns instead of throwing.
            ADD_FAILURE() << "\"" << key << "\" was found";
        } catch (const std::out_of_range& error) {
            EXPECT_EQ(std::string(error.what()), "Localized text with key \"" + key + "\" not found");
        }
    }
}

TEST(LocalizationManagerTest, WithoutAnyTableAtStartNothingIsReadyAndEveryLookUpFails) {
    TableFolder tables;
    LocalizationScene game(tables.Path());
    game.Start();
    EXPECT_FALSE(LocalizationManager::IsReady());
    EXPECT_EQ(game.Lookup("Buy"), "<missing>");
    EXPECT_EQ(game.Lookup(""), "<missing>");
    // The manager still names the language it chose for the device, though no table for it could
    // be loaded.
    EXPECT_EQ(game.manager->CurrentLanguage(), "en_US");

    tables.Write("de_DE", R"({"items": [{"key": "Buy", "value": "Kaufen"}]})");
    // A later load can make the manager ready, so a failed start is not final.
    ASSERT_TRUE(game.manager->LoadLocalizedText("de_DE"));
    EXPECT_TRUE(LocalizationManager::IsReady());
    EXPECT_EQ(game.Lookup("Buy"), "Kaufen");
}

// A value of LANG and the table the first start must pick for it.
struct DeviceCase {
    const char* lang;
    const char* chosen;
};

void PrintTo(const DeviceCase& test, std::ostream* out) { *out << "LANG=" << test.lang; }

class FirstStartTest : public ::testing::TestWithParam<DeviceCase> {};

// No preference is stored here, so the device language alone decides. Only the language part
// counts: "uk_UA.UTF-8", "be_BY" and the bare "ru" all give ru_RU, while "kk_KZ", "C" and an empty
// LANG end at en_US.
TEST_P(FirstStartTest, ChoosesRussianForRussianUkrainianAndBelarusianDevices) {
    LocalizationScene game;
    game.SetDeviceLanguage(GetParam().lang);
    game.Start();
    // The choice is stored as well, so the next start finds a preference instead of asking the
    // device again.
    EXPECT_EQ(game.StoredLanguage(), GetParam().chosen);
    EXPECT_EQ(game.manager->CurrentLanguage(), GetParam().chosen);
    EXPECT_EQ(game.Lookup("Buy"), std::string(GetParam().chosen) == "ru_RU" ? "Купить" : "Buy");
    EXPECT_TRUE(LocalizationManager::IsReady());
}

INSTANTIATE_TEST_SUITE_P(Devices, FirstStartTest,
                         ::testing::Values(DeviceCase{"ru_RU.UTF-8", "ru_RU"}, DeviceCase{"uk_UA.UTF-8", "ru_RU"},
                                           DeviceCase{"be_BY", "ru_RU"}, DeviceCase{"ru", "ru_RU"},
                                           DeviceCase{"de_DE.UTF-8", "en_US"}, DeviceCase{"en_US.UTF-8", "en_US"},
                                           DeviceCase{"kk_KZ", "en_US"}, DeviceCase{"C", "en_US"},
                                           DeviceCase{"", "en_US"}));

TEST(LocalizationManagerTest, AStoredLanguageWinsOverTheDeviceOnLaterStarts) {
    LocalizationScene game;
    game.Prefs().SetString("Language", "en_US");
    // A Ukrainian device would choose ru_RU, so en_US below can only come from the preference.
    game.SetDeviceLanguage("uk_UA.UTF-8");
    game.Start();
    EXPECT_EQ(game.manager->CurrentLanguage(), "en_US");
    EXPECT_EQ(game.StoredLanguage(), "en_US");
    EXPECT_EQ(game.Lookup("Buy"), "Buy");
}

// A damaged preference must not leave the game without text for good.
TEST(LocalizationManagerTest, AStoredLanguageWithoutATableFallsBackToTheDeviceLanguage) {
    // A path out of the folder, a language without a table and an empty name all take the same way
    // back to the device language.
    for (const char* stored : {"../../etc/passwd", "xx_XX", ""}) {
        LocalizationScene game;
        game.Prefs().SetString("Language", stored);
        game.SetDeviceLanguage("ru_RU.UTF-8");
        game.Start();
        EXPECT_EQ(game.manager->CurrentLanguage(), "ru_RU") << stored;
        // The bad name is overwritten, so the following start does not meet it again.
        EXPECT_EQ(game.StoredLanguage(), "ru_RU") << stored;
        EXPECT_EQ(game.Lookup("Buy"), "Купить") << stored;
    }
    LocalizationScene game;
    // A preference of the wrong type falls back too; the device is left at its British English
    // default, hence en_US.
    game.Prefs().SetInt("Language", 3);
    game.Start();
    EXPECT_EQ(game.StoredLanguage(), "en_US");
    EXPECT_EQ(game.Lookup("Buy"), "Buy");
}

TEST(LocalizationManagerTest, WritingCurrentLanguageOnlyRecordsTheName) {
    LocalizationScene game;
    game.Prefs().SetString("Language", "en_US");
    game.Start();
    // The setter stores the name without loading a table or raising the event, so the texts stay
    // English under a Russian name. Code that wants to switch the language has to call
    // LoadLocalizedText.
    game.manager->SetCurrentLanguage("ru_RU");
    EXPECT_EQ(game.manager->CurrentLanguage(), "ru_RU");
    EXPECT_EQ(game.StoredLanguage(), "ru_RU");
    EXPECT_EQ(game.changeCount, 0);
    EXPECT_EQ(game.Lookup("Buy"), "Buy");
}

TEST(LocalizationManagerTest, TheManagerRegistersItselfWhenCreatedAndLeavesWhenGone) {
    {
        LocalizationScene game;
        // The component already exists at this point, but it becomes the instance only when the
        // scene loads.
        EXPECT_NE(LocalizationManager::instance, game.manager);
        game.Start();
        EXPECT_EQ(LocalizationManager::instance, game.manager);
    }
    // Other tests rely on the pointer being cleared: LocalizeTest asserts that it is null before
    // it begins.
    EXPECT_EQ(LocalizationManager::instance, nullptr);
}

TEST(LocalizationManagerTest, SubscribersRunInOrderInsideTheLoad) {
    LocalizationScene game;
    game.Prefs().SetString("Language", "en_US");
    game.Start();
    std::vector<std::string> seen;
    auto first = game.manager->OnLanguageChanged.Subscribe(
        [&] { seen.push_back("1:" + game.manager->CurrentLanguage() + ":" + game.Lookup("Buy")); });
    auto second = game.manager->OnLanguageChanged.Subscribe([&] { seen.push_back("2"); });
    ASSERT_TRUE(game.manager->LoadLocalizedText("ru_RU"));
    // No frame has run since the load, so both handlers were called before LoadLocalizedText
    // returned.
    EXPECT_EQ(seen, (std::vector<std::string>{"1:ru_RU:Купить", "2"}));
}

}  // namespace
