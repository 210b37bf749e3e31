/*
 * Runs a table of texts through ParseItemReference and compares each result with the expected pair
 * or nullopt, then checks that FormatItemReference writes text the parser takes back. The table
 * sets the grammar: two runs of decimal digits around one slash, each number at most 2147483647,
 * and no sign, blank or other character anywhere.
 */
#include <gtest/gtest.h>

#include <string>

#include "catalogue/ItemReference.h"

namespace {

struct ParseCase {
    std::string text;
    std::optional<ItemReference> expected;
};

// Leading zeros are accepted, so "007/08" gives {7, 8} and formatting that does not restore the
// text. The last row passes its length of 4 because a plain literal would end at the zero byte and
// become the valid "6/3".
const ParseCase parseCases[] = {
    {"0/0", ItemReference{0, 0}},
    {"6/3", ItemReference{6, 3}},
    {"34/120", ItemReference{34, 120}},
    {"007/08", ItemReference{7, 8}},
    {"2147483647/2147483647", ItemReference{2147483647, 2147483647}},
    {"", std::nullopt},
    {"/", std::nullopt},
    {"6/", std::nullopt},
    {"/3", std::nullopt},
    {"6", std::nullopt},
    {"63", std::nullopt},
    {"6/3/1", std::nullopt},
    {"6//3", std::nullopt},
    {"-1/3", std::nullopt},
    {"6/-3", std::nullopt},
    {"+1/3", std::nullopt},
    {" 6/3", std::nullopt},
    {"6/3 ", std::nullopt},
    {"6 /3", std::nullopt},
    {"6/ 3", std::nullopt},
    {"2147483648/0", std::nullopt},
    {"1/99999999999999999999", std::nullopt},
    {"a/b", std::nullopt},
    {"6\\3", std::nullopt},
    {"0x6/3", std::nullopt},
    {"6.0/3", std::nullopt},
    {"\xEF\xBC\x96/3", std::nullopt},  // a full-width digit six
    {std::string("6/3\0", 4), std::nullopt},
};

TEST(ItemReferenceTest, ParsesExactlyTwoDecimalNumbersAroundOneSlash) {
    for (const ParseCase& test : parseCases) {
        EXPECT_EQ(ParseItemReference(test.text), test.expected) << "text: \"" << test.text << "\"";
    }
}

TEST(ItemReferenceTest, FormatsWhatParseReadsBack) {
    EXPECT_EQ(FormatItemReference({6, 3}), "6/3");
    EXPECT_EQ(FormatItemReference({0, 0}), "0/0");
    const ItemReference largest{34, 2147483647};
    EXPECT_EQ(ParseItemReference(FormatItemReference(largest)), largest);
}

}  // namespace
