#include "platform/widgets/InputField.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "WidgetScene.h"
#include "platform/widgets/Text.h"

using namespace platform;

class InputFieldTest : public widgettest::WidgetScene {
protected:
    GameObject& fieldObject = Box(canvas, "Name", 100, 500, 600, 80);
    InputField& field = fieldObject.AddComponent<InputField>();
    GameObject& label = fieldObject.AddChild("Text");
    GameObject& placeholder = fieldObject.AddChild("Placeholder");
    GameObject& other = Box(canvas, "Elsewhere", 1000, 100, 200, 200);
    std::vector<std::string> changes;
    std::vector<std::string> ends;

    void SetUp() override {
        // Makes the label fill the field, so the tap at (400, 540), the field's centre, lands on
        // the label.
        label.rect = RectLayout::Stretch();
        field.textComponent = &label.AddComponent<Text>();
        field.placeholder = &placeholder;
        field.onValueChanged.AddListener([this](std::string text) { changes.push_back(text); });
        field.onEndEdit.AddListener([this](std::string text) { ends.push_back(text); });
        scene.Load();
        Frames();
    }
    void Type(std::string text) {
        input.QueueText(std::move(text));
        Frames();
    }
    void Key(std::string name) {
        input.QueueKey(std::move(name));
        Frames();
    }
};

TEST_F(InputFieldTest, ClickFocusesTypingGoesInAndEnterEndsTheEdit) {
    Type("ignored");  // nothing focused yet
    EXPECT_EQ(field.GetText(), "");
    Tap({400, 540});  // on the label: the field still gets the click
    EXPECT_TRUE(field.IsFocused());
    Type("Ив");
    Type("ан");
    EXPECT_EQ(field.GetText(), "Иван");
    // One change per queued piece, each carrying the whole text so far.
    EXPECT_EQ(changes, (std::vector<std::string>{"Ив", "Иван"}));
    EXPECT_EQ(label.GetComponent<Text>()->text, "Иван");
    EXPECT_FALSE(placeholder.IsActiveSelf());
    Key("Return");
    EXPECT_FALSE(field.IsFocused());
    EXPECT_EQ(ends, (std::vector<std::string>{"Иван"}));
    Type("more");
    EXPECT_EQ(field.GetText(), "Иван");
}

TEST_F(InputFieldTest, BackspaceDeletesOneCyrillicCharacter) {
    field.SetText("Жёлудь");
    Tap({400, 540});
    Type("x");  // replaces the selected text
    Key("BackSpace");
    EXPECT_EQ(field.GetText(), "");
    EXPECT_TRUE(placeholder.IsActiveSelf());
    Type("Ёж");
    Key("Backspace");
    EXPECT_EQ(field.GetText(), "Ё");
    Key("Backspace");
    Key("Backspace");
    EXPECT_EQ(field.GetText(), "");
}

TEST_F(InputFieldTest, FocusingSelectsAllSoBackspaceClearsIt) {
    field.SetText("Player");
    Tap({400, 540});
    EXPECT_TRUE(field.IsAllSelected());
    Key("Backspace");
    EXPECT_EQ(field.GetText(), "");
}

TEST_F(InputFieldTest, CharacterLimitCountsCharacters) {
    field.characterLimit = 5;
    Tap({400, 540});
    // The first five characters are kept, though they take ten bytes in UTF-8; a limit of five
    // bytes would cut the third letter in half.
    Type("Привет, мир");
    EXPECT_EQ(field.GetText(), "Приве");
    Type("!");
    EXPECT_EQ(field.GetText(), "Приве");
    field.SetText("abcdefgh");
    EXPECT_EQ(field.GetText(), "abcde");
}

TEST_F(InputFieldTest, IntegerFieldTakesDigitsOnly) {
    field.contentType = InputContentType::IntegerNumber;
    field.characterLimit = 8;
    Tap({400, 540});
    // Filtering comes before the limit: the ten digits are cut to eight. Limiting the raw text
    // first would leave only 12345.
    Type("12a3-4 5six67890");
    EXPECT_EQ(field.GetText(), "12345678");
    field.SetText("x9");
    EXPECT_EQ(field.GetText(), "9");
}

TEST_F(InputFieldTest, ControlCharactersAndBrokenUtf8AreDropped) {
    Tap({400, 540});
    Type(
        "a\nb\tc\x7F\xFF"
        "d");
    EXPECT_EQ(field.GetText(), "abcd");
}

TEST_F(InputFieldTest, PressElsewhereEndsTheEdit) {
    Tap({400, 540});
    Type("Bob");
    Tap({1100, 200});
    EXPECT_FALSE(field.IsFocused());
    EXPECT_EQ(ends, (std::vector<std::string>{"Bob"}));
    // A press on empty canvas does too.
    Tap({400, 540});
    Tap({50, 50});
    EXPECT_EQ(ends.size(), 2u);
}

TEST_F(InputFieldTest, OnlyEnterSubmitsAndItSubmitsBeforeTheEditEnds) {
    std::vector<std::string> order;
    field.onSubmit.AddListener([&order](std::string text) { order.push_back("submit " + text); });
    field.onEndEdit.AddListener([&order](std::string text) { order.push_back("end " + text); });
    Tap({400, 540});
    Type("abc");
    Key("Escape");
    Tap({400, 540});
    Key("Return");
    Tap({400, 540});
    Tap({1100, 200});
    // Escape gives only an end, Return a submit and then an end, and the press elsewhere an end
    // again. The text stays abc because nothing is typed after refocusing.
    EXPECT_EQ(order, (std::vector<std::string>{"end abc", "submit abc", "end abc", "end abc"}));
}

TEST_F(InputFieldTest, HidingTheFocusedFieldEndsTheEdit) {
    Tap({400, 540});
    Type("Eve");
    fieldObject.SetActive(false);
    // No frame has been run since the field was hidden, so the edit ends inside SetActive itself.
    EXPECT_EQ(ends, (std::vector<std::string>{"Eve"}));
    EXPECT_EQ(input.FocusedField(), nullptr);
}

TEST_F(InputFieldTest, NonInteractableFieldCannotBeFocusedOrTypedInto) {
    field.interactable = false;
    Tap({400, 540});
    EXPECT_FALSE(field.IsFocused());
    // Calls the field directly instead of queuing text, so the field itself must refuse.
    field.TypeText("abc");
    EXPECT_EQ(field.GetText(), "");
}

TEST_F(InputFieldTest, SetTextNotifiesValueChangeButNotEndEdit) {
    field.SetText("id-42");
    field.SetTextWithoutNotify("id-43");
    EXPECT_EQ(changes, (std::vector<std::string>{"id-42"}));
    EXPECT_TRUE(ends.empty());
    EXPECT_EQ(field.GetText(), "id-43");
    EXPECT_EQ(label.GetComponent<Text>()->text, "id-43");
}

TEST_F(InputFieldTest, TypedTagsAreShownAsTyped) {
    Tap({400, 540});
    Type("<b>x</b>");
    // Tags taken as markup would leave just x in the plain text.
    EXPECT_EQ(label.GetComponent<Text>()->PlainText(), "<b>x</b>");
}

TEST_F(InputFieldTest, TheCaretBlinksWhileFocusedAndTypingShowsItAtOnce) {
    const Text& shown = *label.GetComponent<Text>();
    EXPECT_FALSE(shown.caret);
    Tap({400, 540});
    EXPECT_TRUE(shown.caret);
    const int blink = static_cast<int>(InputField::CaretBlinkSeconds / Step) + 1;
    Frames(blink);
    EXPECT_FALSE(shown.caret);
    Type("a");
    EXPECT_TRUE(shown.caret);
    Frames(blink);
    EXPECT_FALSE(shown.caret);
    Frames(blink);
    EXPECT_TRUE(shown.caret);
    Key("Escape");
    EXPECT_FALSE(shown.caret);
    Frames(2 * blink);
    EXPECT_FALSE(shown.caret);
}

TEST_F(InputFieldTest, SelectedTextIsHighlightedInsteadOfTheCaretUntilAKeyReplacesIt) {
    field.SetText("old");
    const Text& shown = *label.GetComponent<Text>();
    Tap({400, 540});
    EXPECT_TRUE(shown.selected);
    EXPECT_FALSE(shown.caret);
    Type("n");
    EXPECT_EQ(field.GetText(), "n");
    EXPECT_FALSE(shown.selected);
    EXPECT_TRUE(shown.caret);
    Tap({1100, 200});
    EXPECT_FALSE(shown.selected);
    EXPECT_FALSE(shown.caret);
}

TEST_F(InputFieldTest, TheFocusRingShowsOnTheFieldsImageOnlyWhileFocused) {
    field.focusRingColor = Color::FromBytes(232, 170, 52);
    field.focusRingWidth = 3;
    const Image& frame = *fieldObject.GetComponent<Image>();
    Frames();
    EXPECT_EQ(frame.borderWidth, 0);
    Tap({400, 540});
    EXPECT_EQ(frame.borderWidth, 3);
    EXPECT_EQ(frame.borderColor, field.focusRingColor);
    fieldObject.SetActive(false);
    Frames();
    EXPECT_EQ(frame.borderWidth, 0);
}

TEST_F(InputFieldTest, ALongTextShowsItsEndWhileTypedAndItsStartWithAnEllipsisAtRest) {
    const Text& shown = *label.GetComponent<Text>();
    EXPECT_EQ(shown.overflow, TextOverflow::Ellipsis) << "at rest from the start";
    Tap({400, 540});
    EXPECT_EQ(shown.overflow, TextOverflow::KeepEnd) << "typing shows where the caret is";
    Key("Return");
    EXPECT_EQ(shown.overflow, TextOverflow::Ellipsis);
}
