// The shipped tables: every offered table holds exactly the English table's keys, every key the
// game's code asks for, a text for each with the same placeholders; and the manager loads each.
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "LocalizationScene.h"
#include "localization/OfferedLanguages.h"

namespace {

using localizationtest::LocalizationScene;

std::vector<std::string> Languages() {
    std::vector<std::string> tables;
    for (const OfferedLanguage& language : OfferedLanguages()) tables.emplace_back(language.table);
    return tables;
}

// Keys whose text the caller follows directly with a number.
const std::set<std::string> ComposedKeys = {"lastPrize",    "totalClicks", "EnemyDefeat",
                                            "BombsPlanted", "password",    "PATTERN: "};

const std::set<std::string> CodeKeys = {
    "Loading",  "Watch",   "lastPrize", "totalClicks",  "EnemyDefeat",     "BombsPlanted",
    "password", "Buy",     "Sold",      "status1",      "status3",         "status4",
    "status5",  "status6", "",          "CraftNothing", "CraftNothingRow", "CraftChooseTen"};

// Returns the pairs in file order and keeps repeats, so that ReadTable can report a key that a map
// would silently merge.
std::vector<std::pair<std::string, std::string>> ReadItems(const std::string& language) {
    std::ifstream file(std::filesystem::path(BRASKLIN_CONTENT_DIR) / "Languages" / language, std::ios::binary);
    std::stringstream text;
    text << file.rdbuf();
    // With exceptions turned off, a parse failure gives a discarded value, which the check below
    // turns into a test failure naming the language.
    const nlohmann::json document = nlohmann::json::parse(text.str(), nullptr, false);
    std::vector<std::pair<std::string, std::string>> items;
    if (document.is_discarded() || !document.contains("items")) {
        ADD_FAILURE() << language << " is not a table";
        return items;
    }
    EXPECT_EQ(document.size(), 1u) << language << ": \"items\" is the only member";
    for (const nlohmann::json& item : document["items"]) {
        EXPECT_EQ(item.size(), 2u) << item.dump();
        // at() and get() throw on a missing member or a value that is not a string, which ends the
        // running test as failed.
        items.emplace_back(item.at("key").get<std::string>(), item.at("value").get<std::string>());
    }
    return items;
}

std::map<std::string, std::string> ReadTable(const std::string& language) {
    std::map<std::string, std::string> table;
    // emplace keeps the first text and returns false for a key already present, so a repeat is
    // reported and the reading goes on.
    for (const auto& [key, value] : ReadItems(language))
        EXPECT_TRUE(table.emplace(key, value).second) << language << " repeats \"" << key << "\"";
    return table;
}

std::set<std::string> KeysOf(const std::map<std::string, std::string>& table) {
    std::set<std::string> keys;
    for (const auto& entry : table) keys.insert(entry.first);
    return keys;
}

// "{0}" and "{1}" in the order they stand: a table may reorder them, not lose or add one.
std::multiset<std::string> PlaceholdersOf(const std::string& text) {
    static const std::regex placeholder(R"(\{\d+\})");
    std::multiset<std::string> found;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), placeholder); it != std::sregex_iterator(); ++it)
        found.insert(it->str());
    return found;
}

TEST(LanguageTablesTest, EveryTableHoldsTheEnglishKeysIncludingEveryKeyTheCodeAsksFor) {
    const auto english = ReadTable("en_US");
    for (const std::string& key : CodeKeys) EXPECT_TRUE(english.contains(key)) << "en_US lacks \"" << key << "\"";
    for (const std::string& language : Languages()) {
        EXPECT_EQ(KeysOf(ReadTable(language)), KeysOf(english)) << language;
    }
}

TEST(LanguageTablesTest, EveryTextHasTheEnglishTextsPlaceholders) {
    const auto english = ReadTable("en_US");
    for (const std::string& language : Languages()) {
        for (const auto& [key, value] : ReadTable(language)) {
            if (!english.contains(key)) continue;  // reported by the key test
            EXPECT_EQ(PlaceholdersOf(value), PlaceholdersOf(english.at(key))) << language << " \"" << key << "\"";
        }
    }
}

TEST(LanguageTablesTest, EveryOfferedLanguageIsNamedTheSameInEveryTable) {
    const auto english = ReadTable("en_US");
    for (const OfferedLanguage& offered : OfferedLanguages()) {
        const std::string key(offered.nameKey);
        ASSERT_TRUE(english.contains(key)) << key;
        for (const std::string& language : Languages())
            EXPECT_EQ(ReadTable(language).at(key), english.at(key)) << language;
    }
}

TEST(LanguageTablesTest, EveryKeyHasATextAndComposedTextsEndInASpace) {
    for (const std::string& language : Languages()) {
        for (const auto& [key, value] : ReadTable(language)) {
            EXPECT_FALSE(value.empty()) << language << " \"" << key << "\"";
            EXPECT_EQ(value.find_first_of("\n\t"), std::string::npos) << language << " \"" << key << "\"";
            const bool endsInSpace = !value.empty() && value.back() == ' ';
            EXPECT_EQ(endsInSpace, ComposedKeys.contains(key)) << language << " \"" << key << "\"";
        }
    }
}

TEST(LanguageTablesTest, CyrillicTablesTranslateEveryTextThatIsNotAName) {
    const auto english = ReadTable("en_US");
    // Names that read the same in every language: the game's title and the languages' own names.
    std::set<std::string> same = {"GameTitle"};
    for (const OfferedLanguage& offered : OfferedLanguages()) same.emplace(offered.nameKey);
    for (const char* language : {"ru_RU", "uk_UA"}) {
        const auto table = ReadTable(language);
        for (const auto& [key, value] : english) {
            if (same.contains(key)) continue;
            EXPECT_NE(table.at(key), value) << language << " \"" << key << "\" is not translated";
        }
    }
}

// Every spelling StatTrack was ever given, in either language.
const char* const StatTrackSpellings[] = {"STATTRACK", "StatTrack", "Stattrack", "СТАТТРЕК", "СтатТрек", "Статтрек"};

TEST(LanguageTablesTest, EveryTextNamingStatTrackUsesTheTablesOneWord) {
    for (const std::string& language : Languages()) {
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

TEST(LanguageTablesTest, TheManagerLoadsEveryKeyOfEveryTable) {
    LocalizationScene game;
    game.Start();
    for (const std::string& language : Languages()) {
        ASSERT_TRUE(game.manager->LoadLocalizedText(language)) << language;
        for (const auto& [key, value] : ReadItems(language)) EXPECT_EQ(game.Lookup(key), value) << language << key;
    }
}

}  // namespace
