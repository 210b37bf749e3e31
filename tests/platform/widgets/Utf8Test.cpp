#include "platform/widgets/Utf8.h"

#include <gtest/gtest.h>

using platform::Utf8;

TEST(Utf8Test, PopBackRemovesOneWholeCharacter) {
    struct Case {
        std::string text;
        std::string expected;
    } cases[] = {
        {"", ""},
        {"ab", "a"},
        {"Имя", "Им"},
        {"Я", ""},
        {"a€", "a"},
        {"x\xF0\x9F\x98\x80", "x"},  // an emoji: four bytes
        {"ok\x80", "ok"},            // a stray continuation byte goes alone
        {"ok\xD0", "ok"},            // a truncated sequence goes alone
        {"\xD0\xAF\x80", "\xD0\xAF"},
    };
    for (Case c : cases) {
        Utf8::PopBack(c.text);
        EXPECT_EQ(c.text, c.expected);
    }
}

TEST(Utf8Test, LengthAndPrefixCountCharactersNotBytes) {
    // Six Cyrillic letters take two bytes each, so a byte count would give 12.
    EXPECT_EQ(Utf8::Length("Привет"), 6u);
    EXPECT_EQ(Utf8::Length("a\xF0\x9F\x98\x80z"), 3u);
    EXPECT_EQ(Utf8::Prefix("Привет", 3), "При");
    // Asking for more characters than there are returns the whole text.
    EXPECT_EQ(Utf8::Prefix("ab", 5), "ab");
    EXPECT_EQ(Utf8::Prefix("Привет", 0), "");
}

TEST(Utf8Test, ValidDropsMalformedSequences) {
    struct Case {
        std::string input;
        std::string expected;
    } cases[] = {
        {"plain", "plain"},
        {"Ёж", "Ёж"},
        {"a\xC0\xAFz", "az"},          // overlong '/'
        {"a\xED\xA0\x80z", "az"},      // UTF-16 surrogate
        {"a\xF4\x90\x80\x80z", "az"},  // past U+10FFFF
        {"a\xFFz", "az"},
        {"\xE2\x82", ""},  // truncated at the end
    };
    for (const Case& c : cases) EXPECT_EQ(Utf8::Valid(c.input), c.expected);
}
