/*
 * Checks what text and image components report about themselves: the text without tags, and the
 * state written to JSON by DescribeState. The objects stand alone, with no scene or frames.
 */
#include "platform/widgets/Text.h"

#include <gtest/gtest.h>

#include <cmath>

#include <nlohmann/json.hpp>

#include "platform/core/GameObject.h"
#include "platform/widgets/Image.h"

using namespace platform;

TEST(TextTest, PlainTextStripsTagsOnlyWhenRichTextIsOn) {
    GameObject label("Label");
    Text& text = label.AddComponent<Text>();
    text.text = "<color=#ffd700>1234.50</color> <size=20>G</size>";
    EXPECT_EQ(text.PlainText(), "1234.50 G");
    text.richText = false;
    // With rich text off, tags are ordinary characters and must come back untouched.
    EXPECT_EQ(text.PlainText(), text.text);
}

TEST(TextTest, DumpShowsTheRawStringAndColour) {
    GameObject label("Label");
    Text& text = label.AddComponent<Text>();
    text.text = "<b>Имя</b>";
    text.color = Color::FromBytes(255, 0, 0, 128);
    nlohmann::ordered_json out;
    text.DescribeState(out);
    EXPECT_EQ(out["text"], "<b>Имя</b>");
    // Alpha is written as the last two hex digits: 128 is 80.
    EXPECT_EQ(out["color"], "#ff000080");
}

TEST(ImageTest, FillAmountIsClampedAndDumpedOnlyForFilledImages) {
    GameObject bar("Bar");
    Image& image = bar.AddComponent<Image>();
    image.sprite.name = "ui/progress";
    nlohmann::ordered_json plain;
    image.DescribeState(plain);
    EXPECT_EQ(plain["sprite"], "ui/progress");
    EXPECT_FALSE(plain.contains("fillAmount"));

    image.fill = ImageFill::Horizontal;
    // Naming std::pair in the first entry lets the type of the bare braces after it be deduced.
    // NaN is last and gives 0, which is the value the dump below shows.
    for (auto [input, expected] : {std::pair{0.25f, 0.25f}, {-1.0f, 0.0f}, {7.0f, 1.0f}, {NAN, 0.0f}}) {
        image.SetFillAmount(input);
        EXPECT_EQ(image.FillAmount(), expected) << input;
    }
    nlohmann::ordered_json filled;
    image.DescribeState(filled);
    EXPECT_EQ(filled["fillAmount"], 0.0f);
}
