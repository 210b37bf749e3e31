#include "catalogue/SaveJsonReader.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "catalogue/ItemReference.h"
#include "catalogue/SaveLimits.h"

namespace {

constexpr int32_t IntMax = std::numeric_limits<int32_t>::max();
// The shortest entry the game writes (an owned case with a one-letter name) takes 109 bytes. Room
// for the most entries the rest of the text can hold is reserved up front: a growing list would
// hold its old and new copies at once, and room never written to costs no memory.
constexpr size_t ShortestWrittenEntry = 109;

// A whole-number member of SaveData: its key in the file, the field it fills and the range it is
// limited to. ReadMember looks up keys in the table below, so a new counter needs a row there and
// the same key in WriteSaveJson.
struct IntMember {
    std::string_view name;
    int32_t SaveData::*field;
    int32_t min;
    int32_t max;
};

constexpr IntMember IntMembers[] = {
    {"avatarID", &SaveData::avatarID, 0, IntMax},
    {"lvl", &SaveData::lvl, 0, SaveLimits::TopLevel},
    {"points", &SaveData::points, 0, IntMax},
    {"enemiesDefeat", &SaveData::enemiesDefeat, 0, IntMax},
    {"selectedWeapon", &SaveData::selectedWeapon, -1, IntMax},
    {"bombsPlanted", &SaveData::bombsPlanted, 0, IntMax},
    {"clicks", &SaveData::clicks, 0, IntMax},
    {"goldClickLvl", &SaveData::goldClickLvl, 1, IntMax},
    {"coinClickLvl", &SaveData::coinClickLvl, 1, IntMax},
    {"loseStrike", &SaveData::loseStrike, 0, IntMax},
};

// A reference to a collection that does not exist can never be shown; the position is checked
// where the catalogue is known.
bool IsUsableReference(std::string_view text) {
    // Empty text stands for an empty slot and has to pass without parsing, or ReadSlot could
    // report a problem for it.
    if (text.empty()) return true;
    const auto reference = ParseItemReference(text);
    return reference && reference->collection < mainDBTypes::CollectionCount;
}

}  // namespace

// Names the place of a problem, for example "itemData[3].info.name". A negative entry leaves out
// the index and an empty field the part after the dot.
std::string SaveJsonReader::Where::Text() const {
    std::string text(member);
    if (entry >= 0) text.append("[").append(std::to_string(entry)).append("]");
    if (!field.empty()) text.append(".").append(field);
    return text;
}

bool SaveJsonReader::Read() {
    if (cursor.Peek() != JsonKind::Object) return false;
    cursor.BeginObject();
    std::string_view key;
    while (cursor.NextMember(key)) ReadMember(key);
    cursor.ExpectEnd();
    // Has to wait until the whole object is read: the game writes selectedWeapon before itemData,
    // so at that point it is not yet known which entries are left out.
    KeepSelectedWeaponOnItsEntry();
    return true;
}

void SaveJsonReader::ReadMember(std::string_view key) {
    SaveData& data = result.data;
    if (key == "gold") {
        ReadMoney({"gold"}, data.gold);
    } else if (key == "coin") {
        ReadMoney({"coin"}, data.coin);
    } else if (key == "name") {
        ReadString({"name"}, data.name);
    } else if (key == "id") {
        ReadString({"id"}, data.id);
    } else if (key == "qtySpins") {
        ReadSpinCounters();
    } else if (key == "activatedPromo") {
        ReadPromoCodes();
    } else if (key == "itemData") {
        ReadEntries();
    } else if (key == "collectionRewards") {
        ReadCollectionRewards();
    } else {
        const auto known = std::find_if(std::begin(IntMembers), std::end(IntMembers),
                                        [&](const IntMember& member) { return member.name == key; });
        if (known == std::end(IntMembers)) {
            // Unknown members are stepped over without a note, so a file that has extra ones still
            // counts as Loaded.
            cursor.Skip();
        } else {
            ReadClamped({known->name}, known->min, known->max, data.*known->field);
        }
    }
}

// Every element yields a counter, even an unreadable one, because the position says which case
// type it counts. [5,"x",7] is noted and read as 5, 0, 7, then padded with zeros.
void SaveJsonReader::ReadSpinCounters() {
    if (!Expect(JsonKind::Array, {"qtySpins"}, "not a list")) return;
    std::vector<int32_t> counters;
    cursor.BeginArray();
    while (cursor.NextElement()) {
        int32_t count = 0;
        ReadClamped({"qtySpins", int64_t(counters.size())}, 0, IntMax, count);
        counters.push_back(count);
    }
    // Files from before the fourth case type hold three counters.
    if (counters.size() < size_t(mainDBTypes::CaseTypeCount)) counters.resize(mainDBTypes::CaseTypeCount, 0);
    result.data.qtySpins = std::move(counters);
}

void SaveJsonReader::ReadPromoCodes() {
    if (!Expect(JsonKind::Array, {"activatedPromo"}, "not a list")) return;
    std::vector<std::string> codes;
    cursor.BeginArray();
    // The index counts the elements in the file, not the codes kept, so a note still points at the
    // right one after an earlier code was left out.
    for (int64_t index = 0; cursor.NextElement(); ++index) {
        std::string code;
        if (ReadString({"activatedPromo", index}, code)) codes.push_back(std::move(code));
    }
    result.data.activatedPromo = std::move(codes);
}

// A collection named twice or one that does not exist is left out: either would only ever pay a
// reward a second time or for nothing.
void SaveJsonReader::ReadCollectionRewards() {
    if (!Expect(JsonKind::Array, {"collectionRewards"}, "not a list")) return;
    std::vector<int32_t> paid;
    cursor.BeginArray();
    for (int64_t index = 0; cursor.NextElement(); ++index) {
        const Where where{"collectionRewards", index};
        // Not ReadClamped: limiting a number that is too large would mark the last collection as
        // paid.
        const auto collection = ReadInRange(where, 0, mainDBTypes::CollectionCount - 1);
        if (!collection) continue;
        if (std::find(paid.begin(), paid.end(), *collection) != paid.end()) {
            Note(where, "named twice");
            continue;
        }
        paid.push_back(*collection);
    }
    result.data.collectionRewards = std::move(paid);
}

void SaveJsonReader::ReadEntries() {
    if (!Expect(JsonKind::Array, {"itemData"}, "not a list")) return;
    std::vector<ItemData> entries;
    // With 1090 bytes left this makes room for 10 entries. Shorter entries can exceed that, and
    // the list then grows as usual.
    entries.reserve(cursor.Remaining() / ShortestWrittenEntry);
    // A second itemData member replaces the list of the first, so the indices left out of the
    // first must go as well.
    droppedEntries.clear();
    cursor.BeginArray();
    for (int64_t index = 0; cursor.NextElement(); ++index) {
        // The entry is filled in place and removed again when unusable. The index moves on either
        // way, so droppedEntries holds file positions in ascending order, which the binary search
        // in KeepSelectedWeaponOnItsEntry needs.
        ItemData& entry = entries.emplace_back();
        if (!ReadEntry(index, entry)) {
            entries.pop_back();
            droppedEntries.push_back(index);
        }
    }
    // Entries far shorter than the game writes, or mostly left out, must not keep the room.
    if (entries.size() < entries.capacity() / 2) entries.shrink_to_fit();
    result.data.itemData = std::move(entries);
}

// Every entry that is an object is kept, however damaged: one whose name or collection does not read
// becomes an item the catalogue does not know, which the inventory keeps as a Weapon at price 0.
bool SaveJsonReader::ReadEntry(int64_t index, ItemData& entry) {
    if (!Expect(JsonKind::Object, {"itemData", index}, "not an entry; left out")) return false;
    bool readable = false;
    cursor.BeginObject();
    std::string_view key;
    while (cursor.NextMember(key)) {
        if (key == "info") {
            readable = ReadInfo(index, entry.info);
        } else if (key == "type") {
            // An unclassified entry is classified again from its catalogue item.
            const auto kind = ReadInRange({"itemData", index, "type"}, 0, mainDBTypes::ItemTypeCount - 1);
            entry.type = mainDBTypes::ItemType(kind.value_or(0));
        } else if (key == "price") {
            ReadMoney({"itemData", index, "price"}, entry.price);
        } else if (key == "locked") {
            ReadBool({"itemData", index, "locked"}, entry.marks.locked);
        } else if (key == "new") {
            ReadBool({"itemData", index, "new"}, entry.marks.unseen);
        } else {
            cursor.Skip();
        }
    }
    if (!readable) Note({"itemData", index}, "no readable name or collection; kept as an unknown item");
    return true;
}

// True when the name is a string and the collection, if there is one, exists. Damage to the other
// members never costs the entry.
bool SaveJsonReader::ReadInfo(int64_t index, ItemInfo::Info& info) {
    if (!Expect(JsonKind::Object, {"itemData", index, "info"}, "not an object")) return false;
    bool named = false;
    bool placed = true;  // an absent collection means Fable
    cursor.BeginObject();
    std::string_view key;
    while (cursor.NextMember(key)) {
        if (key == "name") {
            named = ReadString({"itemData", index, "info.name"}, info.name);
        } else if (key == "collection") {
            const auto collection =
                ReadInRange({"itemData", index, "info.collection"}, 0, mainDBTypes::CollectionCount - 1);
            // A collection that is present but bad differs from an absent one: it makes the entry
            // unusable, and the 0 stored next is only a filler.
            placed = collection.has_value();
            info.collection = mainDBTypes::Collection_(collection.value_or(0));
        } else if (key == "stickers") {
            ReadSlots({"itemData", index, "info.stickers"}, SaveLimits::StickerSlots, info.stickers);
        } else if (key == "charm") {
            ReadSlots({"itemData", index, "info.charm"}, SaveLimits::CharmSlots, info.charm);
        } else if (key == "pattern") {
            // 0 lets the inventory draw a fresh pattern for an item that has one.
            info.pattern = ReadInRange({"itemData", index, "info.pattern"}, 0, SaveLimits::MaxPattern).value_or(0);
        } else if (key == "stattrack") {
            ReadBool({"itemData", index, "info.stattrack"}, info.stattrack);
        } else {
            cursor.Skip();
        }
    }
    return named && placed;
}

// A slot's position is where the sticker sits on the weapon, so a damaged slot is emptied in place
// rather than removed.
void SaveJsonReader::ReadSlots(const Where& where, size_t slotCount, std::vector<std::string>& slots) {
    slots.clear();
    if (!Expect(JsonKind::Array, where, "not a list")) return;
    bool lostFilledSlot = false;
    cursor.BeginArray();
    while (cursor.NextElement()) {
        // Read even when the list is already full: the element has to be consumed, and only a
        // filled extra slot counts as a loss.
        std::string text = ReadSlot(where);
        if (slots.size() == slotCount) {
            lostFilledSlot = lostFilledSlot || !text.empty();
            continue;
        }
        if (slots.empty()) slots.reserve(slotCount);
        slots.push_back(std::move(text));
    }
    if (lostFilledSlot) Note(where, "more filled slots than the item has; the extra ones left out");
    // An empty list stays empty without a note. With a slotCount of 4, a list of one slot gets
    // three empty ones added behind it.
    if (!slots.empty() && slots.size() < slotCount) {
        Note(where, "too few slots; filled up with empty ones");
        slots.resize(slotCount);
    }
}

// One slot's reference, or "" when the slot is empty or damaged.
std::string SaveJsonReader::ReadSlot(const Where& where) {
    std::string text;
    if (!Expect(JsonKind::String, where, "a slot that is not a string; emptied")) return text;
    bool replaced = false;
    cursor.ReadString(text, replaced);
    // A reference in which an escape had to be replaced is no longer the one that was saved, so it
    // is emptied even if it would parse.
    if (!replaced && IsUsableReference(text)) return text;
    Note(where, "a malformed reference; emptied");
    return {};
}

// The target is written only when the value is a string. Text with a replaced surrogate still
// counts as read, so a damaged name does not cost the entry.
bool SaveJsonReader::ReadString(const Where& where, std::string& target) {
    if (!Expect(JsonKind::String, where, "not a string")) return false;
    bool replaced = false;
    cursor.ReadString(target, replaced);
    if (replaced) Note(where, "an unpaired surrogate escape; written as U+FFFD");
    return true;
}

void SaveJsonReader::ReadBool(const Where& where, bool& target) {
    if (Expect(JsonKind::Bool, where, "not true or false")) target = cursor.ReadBool();
}

// An amount outside the limits is moved to the nearest one, so -5 becomes 0. A value that is not a
// usable number leaves the target as it was.
void SaveJsonReader::ReadMoney(const Where& where, double& target) {
    const auto number = ReadNumber(where);
    if (!number) return;
    if (number->value < 0) {
        Note(where, "negative; set to 0");
        target = 0;
    } else if (number->value > SaveLimits::MaxMoney) {
        Note(where, "too large; limited");
        target = SaveLimits::MaxMoney;
    } else {
        target = number->value + 0.0;  // -0 becomes 0
    }
}

// For counters, where the nearest limit is still a meaningful value: a selectedWeapon of -5
// becomes -1. A value such as 3.5 or a string leaves the target untouched.
void SaveJsonReader::ReadClamped(const Where& where, int32_t min, int32_t max, int32_t& target) {
    const auto number = ReadWholeNumber(where);
    if (!number) return;
    if (*number < min || *number > max) {
        Note(where, "out of range; limited");
        target = *number < min ? min : max;
        return;
    }
    target = int32_t(*number);
}

// For numbers that name something, such as a collection or a type, where the nearest limit would
// name a different thing. The caller gets no value and picks its own fallback.
std::optional<int32_t> SaveJsonReader::ReadInRange(const Where& where, int32_t min, int32_t max) {
    const auto number = ReadWholeNumber(where);
    if (!number) return std::nullopt;
    if (*number < min || *number > max) {
        Note(where, "out of range");
        return std::nullopt;
    }
    // The conversion must follow the range check: a double beyond int32_t has no defined result.
    // Within the range a whole number converts exactly.
    return int32_t(*number);
}

// As a double, so that whole numbers beyond 64 bits still compare against the limits.
std::optional<double> SaveJsonReader::ReadWholeNumber(const Where& where) {
    const auto number = ReadNumber(where);
    if (!number) return std::nullopt;
    // A number written as 3.0 passes as 3, while 3.5 is refused.
    if (!number->isInteger && std::trunc(number->value) != number->value) {
        Note(where, "not a whole number");
        return std::nullopt;
    }
    return number->value;
}

std::optional<JsonNumber> SaveJsonReader::ReadNumber(const Where& where) {
    if (!Expect(JsonKind::Number, where, "not a number")) return std::nullopt;
    const JsonNumber number = cursor.ReadNumber();
    if (!number.fits) {
        Note(where, "a number that does not fit");
        return std::nullopt;
    }
    return number;
}

// On a match the value is only peeked at and the caller must still read it. On a mismatch it is
// already skipped, so the caller must not touch the cursor for it again.
bool SaveJsonReader::Expect(JsonKind kind, const Where& where, std::string_view what) {
    if (cursor.Peek() == kind) return true;
    Note(where, what);
    cursor.Skip();
    return false;
}

// Entries left out move the later ones forward, so the selected index drops by the number left out
// before it. With 1 and 4 left out, a selected 5 becomes 3 and a selected 3 becomes 2, while a
// selected 4 has lost its entry and becomes -1.
void SaveJsonReader::KeepSelectedWeaponOnItsEntry() {
    int32_t& selected = result.data.selectedWeapon;
    if (selected < 0 || droppedEntries.empty()) return;
    const auto after = std::upper_bound(droppedEntries.begin(), droppedEntries.end(), int64_t(selected));
    if (after != droppedEntries.begin() && *(after - 1) == selected) {
        Note({"selectedWeapon"}, "its entry was left out; none selected");
        selected = -1;
        return;
    }
    selected -= int32_t(after - droppedEntries.begin());
}

// Counts every problem but builds and stores text only up to the limit, so a badly damaged file
// cannot pile up messages. The count is what makes the result Repaired.
void SaveJsonReader::Note(const Where& where, std::string_view what) {
    ++problemCount;
    if (result.problems.size() < SaveLimits::MaxListedProblems)
        result.problems.push_back(where.Text().append(": ").append(what));
}
