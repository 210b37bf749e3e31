#pragma once
// The bounds a loaded save is held to. A save comes from disk and may be damaged or edited, so the
// reader clamps every number into a range the rest of the game can use without further checks.
#include <cstddef>
#include <cstdint>

#include "catalogue/CatalogueTypes.h"

struct SaveLimits {
    // A trillion Gold: far beyond anything earned in play, and small enough that a double keeps 14
    // significant digits to spare, so "0.00" formatting never shows rounding noise.
    static constexpr double MaxMoney = 1e12;
    static constexpr int32_t MaxPattern = 999;
    static constexpr int32_t TopLevel = mainDBTypes::TitleCount - 1;
    static constexpr size_t StickerSlots = 4;
    static constexpr size_t CharmSlots = 1;
    // A save of 100 000 entries is about 20 MB; anything far larger was not written by the game,
    // and since a record takes several times its text, reading it could exhaust memory.
    // The writers hold themselves to it too (see FitsInFile): a save the reader would refuse must
    // never replace one it accepts.
    static constexpr size_t MaxFileBytes = size_t(64) << 20;
    static constexpr bool FitsInFile(size_t textBytes) { return textBytes <= MaxFileBytes; }

    // The inventory's cap, held before an entry is added (a purchase, a reward), so the write never
    // meets FitsInFile's limit: past it the old file stayed and the last purchases were lost.
    // Counting entries is cheap where measuring the text is not; it is safe because every entry the
    // game makes is at most MaxEntryBytes of JSON: catalogue names of at most MaxNameBytes without
    // control characters (ContentValidator), so at most two bytes each once escaped; sticker and
    // charm slots holding references ("12/3") or nothing; every number and mark at its longest.
    static constexpr size_t MaxEntries = 100'000;
    static constexpr size_t MaxNameBytes = 48;
    static constexpr size_t MaxEntryBytes = 420;
    // Everything but the entries: the player's name (24 characters), the activated codes, the counters.
    static constexpr size_t MaxOtherBytes = size_t(4) << 20;
    // The file is the JSON in Base64: four characters for every three bytes.
    static_assert((MaxEntries * MaxEntryBytes + MaxOtherBytes + 2) / 3 * 4 <= MaxFileBytes);
    // Adding nothing always fits, even to a save edited past the cap.
    static constexpr bool HasRoomFor(size_t entries, size_t added) {
        return added == 0 || (added <= MaxEntries && entries <= MaxEntries - added);
    }
    // A damaged file can have a problem per entry; the log and the result list only the first ones.
    static constexpr size_t MaxListedProblems = 50;
};
