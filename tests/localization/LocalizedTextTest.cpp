#include "localization/LocalizedText.h"

#include <gtest/gtest.h>

#include "LocalizationScene.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/widgets/Text.h"

namespace {

using localizationtest::LocalizationScene;

class LocalizedTextTest : public ::testing::Test {
protected:
    LocalizedTextTest() {
        // Fixes the starting language through the preference, so that the device plays no part in
        // these tests.
        game.Prefs().SetString("Language", "en_US");
        canvas = &game.scene.CreateObject("Canvas");
    }

    // A label object with a Text and a LocalizedText on it.
    LocalizedText& Label(const std::string& name, const std::string& key, platform::GameObject* parent = nullptr) {
        platform::GameObject& object = (parent ? *parent : *canvas).AddChild(name);
        object.AddComponent<platform::Text>().text = "authored";
        return object.AddComponent<LocalizedText>(key);
    }
    std::string TextOf(const std::string& path) const {
        return game.scene.Find(path)->GetComponent<platform::Text>()->text;
    }

    LocalizationScene game;
    platform::GameObject* canvas = nullptr;
};

TEST_F(LocalizedTextTest, LabelsShowTheirKeysBeforeTheFirstDrawnFrameAndFollowEveryLanguageChange) {
    Label("Buy", "Buy");
    Label("Close", "Close");
    // A button keeps its Text on a child: the label is handed over explicitly.
    platform::GameObject& button = canvas->AddChild("Button");
    auto& caption = button.AddChild("Label").AddComponent<platform::Text>();
    button.AddComponent<LocalizedText>("Sold", &caption);
    game.Start();
    // Enabled after the table loaded: the text is there before the first frame is drawn.
    EXPECT_EQ(TextOf("Canvas/Buy"), "Buy");

    game.Frames();
    EXPECT_EQ(TextOf("Canvas/Buy"), "Buy");
    EXPECT_EQ(TextOf("Canvas/Close"), "Close");
    EXPECT_EQ(caption.text, "Sold");

    // The texts are compared with no frame in between, so the labels have to be refreshed inside
    // the load.
    ASSERT_TRUE(game.manager->LoadLocalizedText("ru_RU"));
    EXPECT_EQ(TextOf("Canvas/Buy"), "Купить");
    EXPECT_EQ(TextOf("Canvas/Close"), "Закрыть");
    EXPECT_EQ(caption.text, "Продано");
    EXPECT_EQ(game.StoredLanguage(), "ru_RU");
}

TEST_F(LocalizedTextTest, SettingTheKeyWritesAtOnceEvenBeforeTheFirstFrame) {
    LocalizedText& status = Label("Status", "status1");
    game.Start();
    status.SetKey("status6");
    EXPECT_EQ(TextOf("Canvas/Status"), "Code accepted! Your reward has been added");
    EXPECT_EQ(status.Key(), "status6");
    // An empty key is looked up like any other and has its own text; it does not clear the label.
    status.SetKey("");
    EXPECT_EQ(TextOf("Canvas/Status"), "Enter a promo code");
}

TEST_F(LocalizedTextTest, AnUnknownKeyLeavesThePreviousTextAndTheGameGoesOn) {
    LocalizedText& status = Label("Status", "status3");
    Label("Broken", "NoSuchKey");
    game.Start();
    // Cleared after the start, so the message found below must have been logged during the frame.
    platform::Log::ClearRecent();
    game.Frames();
    EXPECT_EQ(TextOf("Canvas/Broken"), "authored");
    EXPECT_TRUE(platform::Log::Contains("Localized text with key \"NoSuchKey\" not found"));
    EXPECT_EQ(TextOf("Canvas/Status"), "There is no such code");

    // The key is kept even though its text is not there: later changes keep failing for it.
    EXPECT_THROW(status.SetKey("status2"), std::out_of_range);
    EXPECT_EQ(status.Key(), "status2");
    EXPECT_EQ(TextOf("Canvas/Status"), "There is no such code");
    // The load completes although both labels hold keys that neither table has. Their texts stay
    // as they were, so the status remains English in a Russian game.
    ASSERT_TRUE(game.manager->LoadLocalizedText("ru_RU"));
    EXPECT_EQ(TextOf("Canvas/Status"), "There is no such code");
    EXPECT_EQ(TextOf("Canvas/Broken"), "authored");

    // A known key brings the label back, now in the language loaded meanwhile.
    status.SetKey("status3");
    EXPECT_EQ(TextOf("Canvas/Status"), "Такого промокода нет");
}

TEST_F(LocalizedTextTest, AnInactiveLabelListensOnlyOnceActiveButStillTakesANewKey) {
    platform::GameObject& panel = canvas->AddChild("Panel");
    LocalizedText& label = Label("Caption", "Buy", &panel);
    // Switched off before Start(), so the label has never been active when the scene loads.
    panel.SetActive(false);
    game.Start();
    game.Frames();
    EXPECT_EQ(TextOf("Canvas/Panel/Caption"), "authored");
    EXPECT_EQ(game.manager->OnLanguageChanged.SubscriberCount(), 1u);  // the fixture's counter only

    label.SetKey("Close");
    EXPECT_EQ(TextOf("Canvas/Panel/Caption"), "Close");
    ASSERT_TRUE(game.manager->LoadLocalizedText("ru_RU"));
    // The Russian load did not reach the inactive label, so the text from SetKey is still English.
    EXPECT_EQ(TextOf("Canvas/Panel/Caption"), "Close");

    panel.SetActive(true);
    game.Frames();
    // Once active, the label catches up with the language loaded while it was off, using the key
    // it was given then.
    EXPECT_EQ(TextOf("Canvas/Panel/Caption"), "Закрыть");
    ASSERT_TRUE(game.manager->LoadLocalizedText("en_US"));
    EXPECT_EQ(TextOf("Canvas/Panel/Caption"), "Close");
}

TEST_F(LocalizedTextTest, ADestroyedLabelStopsListening) {
    Label("Buy", "Buy");
    game.Start();
    game.Frames();
    // The fixture's own counter and the one label.
    EXPECT_EQ(game.manager->OnLanguageChanged.SubscriberCount(), 2u);
    game.scene.Destroy(*game.scene.Find("Canvas/Buy"));
    game.Frames();
    EXPECT_EQ(game.scene.Find("Canvas/Buy"), nullptr);
    // Back to the counter alone; a subscription left behind would make the next load call into a
    // label that is gone.
    EXPECT_EQ(game.manager->OnLanguageChanged.SubscriberCount(), 1u);
    EXPECT_TRUE(game.manager->LoadLocalizedText("ru_RU"));
}

TEST_F(LocalizedTextTest, WritingCurrentLanguageLeavesLabelsInTheLoadedLanguage) {
    Label("Buy", "Buy");
    game.Start();
    game.Frames();
    game.manager->SetCurrentLanguage("ru_RU");
    // Several frames pass to show that labels wait for the event and do not poll the language
    // name.
    game.Frames(3);
    EXPECT_EQ(TextOf("Canvas/Buy"), "Buy");
    EXPECT_EQ(game.StoredLanguage(), "ru_RU");
}

TEST_F(LocalizedTextTest, ACopiedLabelFillsItsOwnTextAndFollowsChanges) {
    platform::GameObject& row = canvas->AddChild("Row");
    auto& caption = row.AddChild("Label").AddComponent<platform::Text>();
    // The Text sits on a child, so the label keeps a pointer to it, which is the part that copying
    // could get wrong.
    row.AddComponent<LocalizedText>("Buy", &caption);
    game.Start();
    game.Frames();
    platform::GameObject& copy = game.scene.Instantiate(row, *canvas);
    // Gives the copy a path of its own for the look-ups below.
    copy.SetName("Copy");
    game.Frames();
    ASSERT_TRUE(game.manager->LoadLocalizedText("ru_RU"));
    // If the copied label still pointed at the original caption, this Text would have stayed
    // "Buy".
    EXPECT_EQ(TextOf("Canvas/Copy/Label"), "Купить");
    EXPECT_EQ(caption.text, "Купить");

    copy.GetComponent<LocalizedText>()->SetKey("Sold");
    EXPECT_EQ(TextOf("Canvas/Copy/Label"), "Продано");
    // A new key on the copy must not reach the row it was copied from.
    EXPECT_EQ(caption.text, "Купить");
}

}  // namespace

namespace {

// Lines of the log at warning level or above.
std::vector<std::string> Problems() {
    std::vector<std::string> lines;
    for (const platform::LogLine& line : platform::Log::Recent())
        if (line.level != platform::LogLevel::Info) lines.push_back(line.text);
    return lines;
}

}  // namespace

// Each label used to log its own failed look-up, burying the one line that says what went wrong.
TEST(LocalizedTextWithoutATable, ABrokenTableIsNamedOnceAndTheLabelsStayQuiet) {
    localizationtest::TableFolder tables;
    tables.Write("en_US", R"({"items": [{"key": "Buy", "value": "Buy"},)");
    tables.Write("ru_RU", "not json");
    localizationtest::LocalizationScene game(tables.Path());
    game.Prefs().SetString("Language", "en_US");
    platform::GameObject& canvas = game.scene.CreateObject("Canvas");
    for (const char* key : {"Buy", "Close", "Sold", "Open"}) {
        platform::GameObject& object = canvas.AddChild(key);
        object.AddComponent<platform::Text>();
        object.AddComponent<LocalizedText>(key);
    }
    platform::Log::ClearRecent();
    game.Start();
    game.Frames(3);
    EXPECT_EQ(game.scene.Find("Canvas/Buy")->GetComponent<platform::Text>()->text, "");
    const std::vector<std::string> problems = Problems();
    ASSERT_EQ(problems.size(), 1u) << ::testing::PrintToString(problems);
    EXPECT_NE(problems[0].find("Language table en_US is not valid JSON ("), std::string::npos) << problems[0];
}
