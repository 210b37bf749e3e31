/*
 * Checks the rich text parser in two forms: Strip, which returns the text without its tags, and
 * Parse, which splits it into runs of one style. Tags that are not understood stay in the text as
 * ordinary characters.
 */
#include "platform/widgets/RichText.h"

#include <gtest/gtest.h>

using platform::RichText;

TEST(RichTextTest, StripRemovesOnlyUnderstoodTags) {
    struct Case {
        const char* raw;
        const char* plain;
    } cases[] = {
        {"plain", "plain"},
        {"<color=#ff0000>Red</color> text", "Red text"},
        {"<size=48>Big</size><size=20>small</size>", "Bigsmall"},
        {"<b><i>both</i></b>", "both"},
        {"<color=#ff000080><size=30>x</size></color>", "x"},
        {"<color=\"#00ff00\">quoted</color>", "quoted"},
        {"a < b > c", "a < b > c"},
        {"<3 love", "<3 love"},
        {"<color=red>named</color>", "<color=red>named"},
        {"<size=abc>x</size>", "<size=abc>x"},
        {"<size=-4>x", "<size=-4>x"},
        {"<<b>x</b>", "<x"},
        {"</color>stray", "stray"},
        {"unclosed <color=#ff0000", "unclosed <color=#ff0000"},
        {"Цена: <color=#ffd700>12.50</color> G", "Цена: 12.50 G"},
    };
    // A closing tag is removed even when its opening tag was not understood, so
    // "<color=red>named</color>" keeps just the opening part.
    for (const Case& c : cases) EXPECT_EQ(RichText::Strip(c.raw), c.plain) << c.raw;
}

TEST(RichTextTest, RunsCarryNestedStyleAndRestoreOuterOnClose) {
    // Closing the inner colour must bring back the outer one: "d" is red again after the green
    // "c", and "e" has no colour once both are closed.
    const auto runs = RichText::Parse("a<color=#ff0000>b<color=#00ff00>c</color>d</color><size=10><b>e</b></size>");
    ASSERT_EQ(runs.size(), 5u);
    EXPECT_EQ(runs[0].text, "a");
    EXPECT_FALSE(runs[0].color);
    EXPECT_EQ(runs[1].text, "b");
    EXPECT_EQ(runs[1].color->ToHex(), "#ff0000ff");
    EXPECT_EQ(runs[2].text, "c");
    EXPECT_EQ(runs[2].color->ToHex(), "#00ff00ff");
    EXPECT_EQ(runs[3].text, "d");
    EXPECT_EQ(runs[3].color->ToHex(), "#ff0000ff");
    EXPECT_EQ(runs[4].text, "e");
    EXPECT_EQ(runs[4].size, 10.0f);
    EXPECT_TRUE(runs[4].bold);
    EXPECT_FALSE(runs[4].color);
}

TEST(RichTextTest, AdjacentRunsOfOneStyleMerge) {
    // No text lies between the two bold stretches, so "x" and "y" become one run.
    const auto runs = RichText::Parse("<b>x</b><b>y</b>z");
    ASSERT_EQ(runs.size(), 2u);
    EXPECT_EQ(runs[0].text, "xy");
    EXPECT_EQ(runs[1].text, "z");
}
