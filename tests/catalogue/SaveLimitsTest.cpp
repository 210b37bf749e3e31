// The inventory's cap in entries must keep every save the game can write inside what the reader
// accepts: one entry at its longest stays within MaxEntryBytes, and a full inventory of such
// entries writes a file that fits and reads back whole.
#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "SaveSamples.h"
#include "catalogue/ItemReference.h"
#include "catalogue/SaveCodec.h"
#include "catalogue/SaveLimits.h"

namespace {

using savesamples::Entry;

// The longest entry the game can make: a catalogue name of MaxNameBytes that is all escapes, every
// slot holding the longest reference, every number at its longest text and both marks written.
ItemData LongestEntry() {
    const std::string reference =
        FormatItemReference({std::numeric_limits<int32_t>::max(), std::numeric_limits<int32_t>::max()});
    ItemData entry = Entry(std::string(SaveLimits::MaxNameBytes, '"'), mainDBTypes::Collection_(INT32_MIN),
                           -2.2250738585072014e-308, {reference, reference, reference, reference}, {reference},
                           std::numeric_limits<int32_t>::min(), false, mainDBTypes::ItemType(INT32_MIN));
    entry.marks.locked = true;
    entry.marks.unseen = true;
    return entry;
}

size_t JsonBytes(size_t entries) {
    SaveData data;
    data.itemData.assign(entries, LongestEntry());
    return EncodeSaveJson(data).size();
}

TEST(SaveLimitsTest, TheLongestEntryTakesAtMostTheBytesCountedForIt) {
    // With its separating comma, as the second of two entries.
    EXPECT_LE(JsonBytes(2) - JsonBytes(1), SaveLimits::MaxEntryBytes);
    EXPECT_GT(JsonBytes(2) - JsonBytes(1), SaveLimits::MaxEntryBytes - 40) << "the bound is not far off";
}

TEST(SaveLimitsTest, AFullInventoryOfTheLongestEntriesIsAFileTheReaderTakesWhole) {
    SaveData data = savesamples::RichSave();
    data.name = std::string(24, '\x01');
    data.itemData.assign(SaveLimits::MaxEntries, LongestEntry());
    const std::string text = EncodeSaveText(data);
    EXPECT_TRUE(SaveLimits::FitsInFile(text.size())) << text.size();
    const LoadResult read = DecodeSaveText(text);
    // Read, though the reader limits the numbers no entry of the game's own holds.
    EXPECT_NE(read.status, LoadStatus::Unreadable);
    EXPECT_EQ(read.data.itemData.size(), SaveLimits::MaxEntries);
}

TEST(SaveLimitsTest, RoomIsCountedWithoutOverflow) {
    struct Case {
        size_t entries, added;
        bool room;
    };
    const Case cases[] = {
        {0, 0, true},
        {SaveLimits::MaxEntries - 1, 1, true},
        {SaveLimits::MaxEntries, 0, true},
        {SaveLimits::MaxEntries, 1, false},
        {SaveLimits::MaxEntries - 3, 4, false},
        {0, SaveLimits::MaxEntries + 1, false},
        {2, std::numeric_limits<size_t>::max(), false},
        {SaveLimits::MaxEntries + 5, 0, true},
        {SaveLimits::MaxEntries + 5, 1, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SaveLimits::HasRoomFor(c.entries, c.added), c.room) << c.entries << " + " << c.added;
}

}  // namespace
