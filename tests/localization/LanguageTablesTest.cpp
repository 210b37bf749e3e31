// The shipped tables: both hold the same keys, every key the game's code asks for, and a text for
// each; and the manager loads every one of them.
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "LocalizationScene.h"

namespace {

using localizationtest::LocalizationScene;

const char* const Languages[] = {"en_US", "ru_RU"};

// Keys whose text the caller follows directly with a number.
const std::set<std::string> ComposedKeys = {"lastPrize",    "totalClicks", "EnemyDefeat",
                                            "BombsPlanted", "password",    "PATTERN: "};

const std::set<std::string> CodeKeys = {
    "Loading",  "Watch",   "lastPrize", "totalClicks",  "EnemyDefeat",     "BombsPlanted",
    "password", "Buy",     "Sold",      "status1",      "status3",         "status4",
    "status5",  "status6", "",          "CraftNothing", "CraftNothingRow", "CraftChooseTen"};

std::vector<std::pair<std::string, std::string>> ReadItems(const std::string& language) {
    std::ifstream file(std::filesystem::path(BRASKLIN_CONTENT_DIR) / "Languages" / language, std::ios::binary);
    std::stringstream text;
    text << file.rdbuf();
    const nlohmann::json document = nlohmann::json::parse(text.str(), nullptr, false);
    std::vector<std::pair<std::string, std::string>> items;
    if (document.is_discarded() || !document.contains("items")) {
        ADD_FAILURE() << language << " is not a table";
        return items;
    }
    EXPECT_EQ(document.size(), 1u) << language << ": \"items\" is the only member";
    for (const nlohmann::json& item : document["items"]) {
        EXPECT_EQ(item.size(), 2u) << item.dump();
        items.emplace_back(item.at("key").get<std::string>(), item.at("value").get<std::string>());
    }
    return items;
}

std::map<std::string, std::string> ReadTable(const std::string& language) {
    std::map<std::string, std::string> table;
    for (const auto& [key, value] : ReadItems(language))
        EXPECT_TRUE(table.emplace(key, value).second) << language << " repeats \"" << key << "\"";
    return table;
}

std::set<std::string> KeysOf(const std::map<std::string, std::string>& table) {
    std::set<std::string> keys;
    for (const auto& entry : table) keys.insert(entry.first);
    return keys;
}

TEST(LanguageTablesTest, BothTablesHoldTheSameKeysIncludingEveryKeyTheCodeAsksFor) {
    const auto english = ReadTable("en_US");
    const auto russian = ReadTable("ru_RU");
    EXPECT_EQ(KeysOf(english), KeysOf(russian));
    for (const std::string& key : CodeKeys) {
        EXPECT_TRUE(english.contains(key)) << "en_US lacks \"" << key << "\"";
        EXPECT_TRUE(russian.contains(key)) << "ru_RU lacks \"" << key << "\"";
    }
}

TEST(LanguageTablesTest, EveryKeyHasATextAndComposedTextsEndInASpace) {
    for (const char* language : Languages) {
        for (const auto& [key, value] : ReadTable(language)) {
            EXPECT_FALSE(value.empty()) << language << " \"" << key << "\"";
            EXPECT_EQ(value.find_first_of("\n\t"), std::string::npos) << language << " \"" << key << "\"";
            const bool endsInSpace = !value.empty() && value.back() == ' ';
            EXPECT_EQ(endsInSpace, ComposedKeys.contains(key)) << language << " \"" << key << "\"";
        }
    }
}

TEST(LanguageTablesTest, RussianTextsAreTranslatedWhereEnglishIsNotAName) {
    const auto english = ReadTable("en_US");
    const auto russian = ReadTable("ru_RU");
    // Names that read the same in both languages.
    const std::set<std::string> same = {"GameTitle", "LanguageEnglish", "LanguageRussian"};
    for (const auto& [key, value] : english) {
        if (same.contains(key)) continue;
        EXPECT_NE(russian.at(key), value) << "\"" << key << "\" is not translated";
    }
}

// Every spelling StatTrack was ever given, in either language.
const char* const StatTrackSpellings[] = {"STATTRACK", "StatTrack", "Stattrack", "СТАТТРЕК", "СтатТрек", "Статтрек"};

TEST(LanguageTablesTest, EveryTextNamingStatTrackUsesTheTablesOneWord) {
    for (const char* language : Languages) {
        const auto table = ReadTable(language);
        ASSERT_TRUE(table.contains("StatTrack")) << language;
        const std::string& word = table.at("StatTrack");
        for (const auto& [key, value] : table) {
            for (const char* spelling : StatTrackSpellings) {
                const size_t at = value.find(spelling);
                if (at == std::string::npos) continue;
                EXPECT_EQ(value.compare(at, word.size(), word), 0) << language << " \"" << key << "\": " << value;
                EXPECT_EQ(value.find('*'), std::string::npos) << language << " \"" << key << "\": " << value;
            }
        }
    }
}

TEST(LanguageTablesTest, TheManagerLoadsEveryKeyOfBothTables) {
    LocalizationScene game;
    game.Start();
    for (const char* language : Languages) {
        ASSERT_TRUE(game.manager->LoadLocalizedText(language)) << language;
        for (const auto& [key, value] : ReadItems(language)) EXPECT_EQ(game.Lookup(key), value) << language << key;
    }
}

}  // namespace
