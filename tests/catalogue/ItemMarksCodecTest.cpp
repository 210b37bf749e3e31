/*
 * Covers how an item's marks travel through the save JSON. Entries are encoded and decoded again,
 * or decoded from hand-written JSON, and compared with one sample rifle. Set marks must survive,
 * while unknown or badly typed members must not cost the player the entry. Because comparing two
 * entries ignores their marks, the tests look at the marks separately.
 */
#include <gtest/gtest.h>

#include "SaveSamples.h"
#include "catalogue/SaveCodec.h"

namespace {

using savesamples::Collection;
using savesamples::Entry;
using savesamples::Kind;

// Must agree with the JSON in EntryJson value by value, since the decoding tests compare their
// result with this entry.
ItemData Rifle() {
    return Entry("AKR \"X\"", Collection::Fable, 21.37, {"", "", "", ""}, {""}, 5, false, Kind::Weapon);
}

// The extra text lands between the price and the closing brace, so it has to start with a comma
// unless it is empty.
std::string EntryJson(const std::string& extra) {
    return R"({"itemData":[{"info":{"name":"AKR \"X\"","collection":0,"stickers":["","","",""],"charm":[""],)"
           R"("pattern":5,"stattrack":false},"type":5,"price":21.37)" +
           extra + "}]}";
}

}  // namespace

TEST(ItemMarksCodecTest, MarksAreWrittenOnlyWhenSetSoAnUnmarkedEntryIsWrittenAsBefore) {
    struct Case {
        const char* what;
        // The initialisers are given in the order locked, unseen, sighted. The unseen flag is
        // written under the name "new".
        ItemMarks marks;
        const char* members;  // what follows the price
    };
    const Case cases[] = {
        {"no marks", {}, ""},
        {"locked", {true, false, false}, R"(,"locked":true)"},
        {"new", {false, true, false}, R"(,"new":true)"},
        {"locked and new", {true, true, false}, R"(,"locked":true,"new":true)"},
        // Seen on screen before the save: the mark is gone for the next start.
        {"new but seen", {false, true, true}, ""},
        {"locked, new but seen", {true, true, true}, R"(,"locked":true)"},
    };
    for (const Case& c : cases) {
        SaveData data;
        data.itemData = {Rifle()};
        data.itemData[0].marks = c.marks;
        const std::string json = EncodeSaveJson(data);
        // The closing "}]" in the search text makes sure nothing else follows the price. A writer
        // that added "locked":false to an unmarked entry would fail here.
        EXPECT_NE(json.find(std::string(R"("price":21.37)") + c.members + "}]"), std::string::npos) << c.what << json;

        const LoadResult read = DecodeSaveJson(json);
        ASSERT_EQ(read.status, LoadStatus::Loaded) << c.what;
        const ItemMarks& back = read.data.itemData.at(0).marks;
        EXPECT_EQ(back.locked, c.marks.locked) << c.what;
        // An entry comes back as unseen only if it had not been sighted before saving. Sighted
        // itself is not stored and reads back as false.
        EXPECT_EQ(back.unseen, c.marks.unseen && !c.marks.sighted) << c.what;
        EXPECT_FALSE(back.sighted) << c.what;
    }
}

TEST(ItemMarksCodecTest, AnEntryWithoutMarksLoadsUnlockedAndSeen) {
    const LoadResult read = DecodeSaveJson(EntryJson(""));
    ASSERT_EQ(read.status, LoadStatus::Loaded);
    EXPECT_EQ(read.data.itemData.at(0).marks, ItemMarks{});
}

// The game as it was before the marks reads a save with them: its reader skips members it does not
// know, which is the same path a member unknown to this reader takes.
TEST(ItemMarksCodecTest, MembersTheReaderDoesNotKnowAreSkippedWithoutLosingTheEntry) {
    const char* extras[] = {
        R"(,"locked":true,"new":true)",
        R"(,"sortKey":[1,{"a":"b"}],"note":"x")",
        R"(,"future":{"deep":[[[]]]},"locked":false)",
    };
    for (const char* extra : extras) {
        const LoadResult read = DecodeSaveJson(EntryJson(extra));
        ASSERT_EQ(read.status, LoadStatus::Loaded) << extra;
        ASSERT_EQ(read.data.itemData.size(), 1u) << extra;
        // Holds for the first extra too, although it sets both marks, because marks do not take
        // part in the comparison.
        EXPECT_EQ(read.data.itemData[0], Rifle()) << extra;
        EXPECT_TRUE(read.problems.empty()) << extra;
    }
}

TEST(ItemMarksCodecTest, AMarkOfTheWrongKindIsLeftAtItsDefaultAndTheEntryKept) {
    // A string and a number stand where booleans belong. Equality says nothing about marks, so
    // both flags are checked on their own below.
    const LoadResult read = DecodeSaveJson(EntryJson(R"(,"locked":"yes","new":3)"));
    ASSERT_EQ(read.data.itemData.size(), 1u);
    EXPECT_EQ(read.data.itemData[0], Rifle());
    EXPECT_FALSE(read.data.itemData[0].marks.locked);
    EXPECT_FALSE(read.data.itemData[0].marks.unseen);
}

// Two entries that differ only in marks are equal, while a price higher by 1 makes them different.
// The comparisons with Rifle() in the tests above rely on this.
TEST(ItemMarksCodecTest, MarksDoNotMakeAnotherEntry) {
    ItemData marked = Rifle();
    marked.marks = {true, true, true};
    EXPECT_EQ(marked, Rifle());
    ItemData dearer = Rifle();
    dearer.price += 1;
    EXPECT_NE(dearer, Rifle());
}
