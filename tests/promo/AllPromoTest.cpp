#include "promo/AllPromo.h"

#include <gtest/gtest.h>

namespace {

// Unknown members are skipped both in an entry and beside the list. The dates are plain strings at
// this level, so "s" and "e" are accepted.
TEST(AllPromo, ReadsEntriesInFileOrderAndIgnoresOtherMembers) {
    const auto list = ParseAllPromo(R"({"promocodes":[
        {"promo":"A","start":"2027-01-01 00:00","end":"2027-12-31 23:59","gold":10.5,"coin":2,"note":"x"},
        {"promo":"B","start":"s","end":"e","gold":0,"coin":7}], "version": 3})");
    ASSERT_TRUE(list);
    ASSERT_EQ(list->promocodes.size(), 2u);
    EXPECT_EQ(list->promocodes[0].promo, "A");
    EXPECT_EQ(list->promocodes[0].end, "2027-12-31 23:59");
    EXPECT_DOUBLE_EQ(list->promocodes[0].gold, 10.5);
    EXPECT_EQ(list->promocodes[1].promo, "B");
    EXPECT_DOUBLE_EQ(list->promocodes[1].coin, 7);
}

// A broken text and an empty list must stay distinguishable: the first gives no result, the second
// a result with no entries. One element that is not an object, or text after the closing brace,
// rejects the whole input.
TEST(AllPromo, TextThatIsNotTheListGivesNone) {
    for (const char* text : {"", "not json", "[]", "{}", R"({"promocodes":{}})", R"({"promocodes":[1]})",
                             R"({"promocodes":[{"promo":"A"})", "{\"promocodes\":[]}garbage"})
        EXPECT_FALSE(ParseAllPromo(text)) << text;
    const auto empty = ParseAllPromo(R"({"promocodes":[]})");
    ASSERT_TRUE(empty);
    EXPECT_TRUE(empty->promocodes.empty());
}

TEST(AllPromo, AnEntryWithANegativeAmountIsLeftOutAndNamed) {
    PromoListNotes notes;
    const auto list = ParseAllPromo(R"({"promocodes":[{"promo":"A","gold":-1,"coin":3},
        {"promo":"B","gold":2,"coin":-0.01},{"promo":"C","gold":0,"coin":0},{"promo":"D","gold":-0.0}]})",
                                    &notes);
    ASSERT_TRUE(list);
    ASSERT_EQ(list->promocodes.size(), 2u);
    EXPECT_EQ(list->promocodes[0].promo, "C");
    EXPECT_EQ(list->promocodes[1].promo, "D");
    ASSERT_EQ(notes.leftOut.size(), 2u);
    EXPECT_NE(notes.leftOut[0].find("\"A\""), std::string::npos);
    EXPECT_NE(notes.leftOut[1].find("\"B\""), std::string::npos);
    EXPECT_TRUE(notes.problem.empty());
}

TEST(AllPromo, TextThatIsNotTheListSaysWhy) {
    for (const char* text :
         {"", "[]", R"({"promocodes":{}})", R"({"promocodes":[1]})", R"({"promocodes":[{"gold":1e400}]})"}) {
        PromoListNotes notes;
        EXPECT_FALSE(ParseAllPromo(text, &notes)) << text;
        EXPECT_FALSE(notes.problem.empty()) << text;
    }
}

TEST(AllPromo, AMemberOfTheWrongTypeKeepsItsDefault) {
    const auto list = ParseAllPromo(R"({"promocodes":[{"promo":"A","start":5,"gold":"100","coin":3}]})");
    ASSERT_TRUE(list);
    // The wrong type costs just that member: "100" in quotes is not turned into a number, and the
    // coin beside it is still read.
    EXPECT_EQ(list->promocodes[0].start, "");
    EXPECT_DOUBLE_EQ(list->promocodes[0].gold, 0);
    EXPECT_DOUBLE_EQ(list->promocodes[0].coin, 3);
}

TEST(AllPromo, WritesIndentedInTheFileOrderAndReadsBack) {
    AllPromo list;
    list.promocodes.push_back({"1234567", "2027-01-01 10:00", "2027-01-02 10:00", 1000, 1000});
    const std::string text = ToPrettyJson(list);
    EXPECT_NE(text.find("\n"), std::string::npos);
    // The closing quote in the search keeps "promo" from matching "promocodes", and with a single
    // entry each key has one place to be found.
    EXPECT_LT(text.find("\"promo\""), text.find("\"start\""));
    EXPECT_LT(text.find("\"start\""), text.find("\"end\""));
    EXPECT_LT(text.find("\"end\""), text.find("\"gold\""));
    EXPECT_LT(text.find("\"gold\""), text.find("\"coin\""));
    const auto back = ParseAllPromo(text);
    ASSERT_TRUE(back);
    ASSERT_EQ(back->promocodes.size(), 1u);
    EXPECT_EQ(back->promocodes[0].promo, "1234567");
    EXPECT_DOUBLE_EQ(back->promocodes[0].gold, 1000);
}

}  // namespace
