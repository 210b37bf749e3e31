// Texts the code composes: a localized pattern with its value, English until a table says
// otherwise, and labels built from one that follow a language switch.
#include "localization/Localize.h"

#include <gtest/gtest.h>

#include "LocalizationScene.h"
#include "localization/LocalizedFormat.h"
#include "platform/core/GameObject.h"
#include "platform/widgets/Text.h"

namespace {

using localizationtest::LocalizationScene;

TEST(LocalizeTest, WithoutATableTheKeyItselfIsTheEnglishText) {
    // Localize falls back to the key only while there is no manager, so one left over from another
    // test would spoil the checks below.
    ASSERT_EQ(LocalizationManager::instance, nullptr);
    EXPECT_EQ(Localize("Rare"), "Rare");
    EXPECT_EQ(LocalizeFormat("{0} Coin", "280"), "280 Coin");
    // Without a {0} in the pattern the value is dropped, not appended.
    EXPECT_EQ(LocalizeFormat("no slot", "280"), "no slot");
}

TEST(LocalizeTest, ComposedTextsFollowTheLoadedTableAndUnknownKeysStayAsWritten) {
    LocalizationScene game;
    // The preference must be stored before Start(), which reads it to choose the table.
    game.Prefs().SetString("Language", "ru_RU");
    platform::GameObject& canvas = game.scene.CreateObject("Canvas");
    platform::GameObject& price = canvas.AddChild("Price");
    auto& label = price.AddComponent<platform::Text>();
    price.AddComponent<LocalizedFormat>("{0} Gold", "1550", &label);
    game.Start();
    game.Frames();
    EXPECT_EQ(label.text, "1550 зол.");
    EXPECT_EQ(Localize("Legendary"), "Легендарный");
    // The slot may move in translation: the name stands first in English and last in Russian, so
    // callers must not join the parts themselves.
    EXPECT_EQ(LocalizeFormat("{0} Collection", "Dragon Rise"), "Коллекция Dragon Rise");
    EXPECT_EQ(Localize("A text no table has"), "A text no table has");

    ASSERT_TRUE(game.manager->LoadLocalizedText("en_US"));
    // No frame runs in between: the label is rebuilt during the load, from its kept pattern and
    // value.
    EXPECT_EQ(label.text, "1550 Gold");
    EXPECT_EQ(Localize("Legendary"), "Legendary");
}

}  // namespace
