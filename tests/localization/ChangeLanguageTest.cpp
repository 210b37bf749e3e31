/*
 * Presses the language button component against two one-word tables and checks the change count,
 * the manager's language, the stored preference and a look-up after each press. The fixture starts
 * on en_US, because the data folder is fresh and the scene's default device language is British
 * English. From there a press either switches all four together or leaves all four alone.
 */
#include "localization/ChangeLanguage.h"

#include <gtest/gtest.h>

#include "LocalizationScene.h"

namespace {

using localizationtest::LocalizationScene;
using localizationtest::TableFolder;

class ChangeLanguageTest : public ::testing::Test {
protected:
    ChangeLanguageTest() : game(tables.Path()) {
        tables.Write("en_US", R"({"items": [{"key": "Buy", "value": "Buy"}]})");
        tables.Write("ru_RU", R"({"items": [{"key": "Buy", "value": "Купить"}]})");
        // Added before Start(), so the component is already in the scene when it loads.
        buttons = &game.scene.CreateObject("LanguageButtons").AddComponent<ChangeLanguage>();
        game.Start();
    }

    // Declared before the game, whose constructor is given this folder's path.
    TableFolder tables;
    LocalizationScene game;
    ChangeLanguage* buttons = nullptr;
};

TEST_F(ChangeLanguageTest, AnotherLanguageIsLoadedRecordedAndAnnounced) {
    buttons->Change("ru_RU");
    EXPECT_EQ(game.changeCount, 1);
    EXPECT_EQ(game.manager->CurrentLanguage(), "ru_RU");
    EXPECT_EQ(game.StoredLanguage(), "ru_RU");
    EXPECT_EQ(game.Lookup("Buy"), "Купить");
}

TEST_F(ChangeLanguageTest, TheLanguageInUseIsNeitherReloadedNorAnnounced) {
    // Were the table read again, the edited file would show.
    tables.Write("en_US", R"({"items": [{"key": "Buy", "value": "Edited"}]})");
    buttons->Change("en_US");
    EXPECT_EQ(game.changeCount, 0);
    EXPECT_EQ(game.Lookup("Buy"), "Buy");
    buttons->Change("en_us");
    EXPECT_EQ(game.changeCount, 0);  // no such table: the load fails
    EXPECT_EQ(game.Lookup("Buy"), "Buy");
}

TEST_F(ChangeLanguageTest, ALanguageWithoutATableChangesNothing) {
    buttons->Change("de_DE");
    EXPECT_EQ(game.changeCount, 0);
    EXPECT_EQ(game.manager->CurrentLanguage(), "en_US");
    EXPECT_EQ(game.StoredLanguage(), "en_US");
    EXPECT_EQ(game.Lookup("Buy"), "Buy");
}

}  // namespace
