#include "catalogue/SaveJsonReader.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "catalogue/ItemReference.h"
#include "catalogue/SaveLimits.h"

namespace {

using simdjson::error_code;
using simdjson::ondemand::array;
using simdjson::ondemand::field;
using simdjson::ondemand::object;

constexpr int32_t IntMax = std::numeric_limits<int32_t>::max();
// The shortest entry worth keeping, {"info":{"name":""}} and a comma.
constexpr size_t MinEntryBytes = 21;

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

// Damage confined to one value (a wrong type, a number or literal that does not parse); the rest of
// the document is still readable. Every other error means the structure itself is broken.
void ThrowUnlessValueError(error_code error) {
    switch (error) {
        case simdjson::INCORRECT_TYPE:
        case simdjson::NUMBER_ERROR:
        case simdjson::NUMBER_OUT_OF_RANGE:
        case simdjson::STRING_ERROR:
        case simdjson::UNESCAPED_CHARS:
        case simdjson::T_ATOM_ERROR:
        case simdjson::F_ATOM_ERROR:
        case simdjson::N_ATOM_ERROR: return;
        default: throw simdjson::simdjson_error(error);
    }
}

template <class T>
T Take(simdjson::simdjson_result<T>&& result) {
    T out;
    if (const error_code error = std::move(result).get(out)) throw simdjson::simdjson_error(error);
    return out;
}

// A reference to a collection that does not exist can never be shown; the position is checked
// where the catalogue is known.
bool IsUsableReference(std::string_view text) {
    if (text.empty()) return true;
    const auto reference = ParseItemReference(text);
    return reference && reference->collection < mainDBTypes::CollectionCount;
}

}  // namespace

std::string SaveJsonReader::Where::Text() const {
    std::string text(member);
    if (entry >= 0) text.append("[").append(std::to_string(entry)).append("]");
    if (!field.empty()) text.append(".").append(field);
    return text;
}

bool SaveJsonReader::Read(simdjson::ondemand::document& document) {
    object members;
    const error_code error = document.get_object().get(members);
    if (error == simdjson::INCORRECT_TYPE) return false;
    if (error) throw simdjson::simdjson_error(error);
    for (auto member : members) {
        field current = Take(std::move(member));
        ReadMember(current);
    }
    if (document.current_location().error() != simdjson::OUT_OF_BOUNDS)
        throw simdjson::simdjson_error(simdjson::TRAILING_CONTENT);
    KeepSelectedWeaponOnItsEntry();
    return true;
}

void SaveJsonReader::ReadMember(field& member) {
    const auto key = member.key();
    Value& value = member.value();
    SaveData& data = result.data;
    if (key == "gold") {
        ReadMoney(value, {"gold"}, data.gold);
    } else if (key == "coin") {
        ReadMoney(value, {"coin"}, data.coin);
    } else if (key == "name") {
        ReadString(value, {"name"}, data.name);
    } else if (key == "id") {
        ReadString(value, {"id"}, data.id);
    } else if (key == "qtySpins") {
        ReadSpinCounters(value);
    } else if (key == "activatedPromo") {
        ReadPromoCodes(value);
    } else if (key == "itemData") {
        ReadEntries(value);
    } else {
        for (const IntMember& known : IntMembers) {
            if (key == known.name) ReadClamped(value, {known.name}, known.min, known.max, data.*known.field);
        }
    }
}

void SaveJsonReader::ReadSpinCounters(Value& value) {
    auto list = ReadArray(value, {"qtySpins"});
    if (!list) return;
    std::vector<int32_t> counters;
    for (auto element : *list) {
        Value counter = Take(std::move(element));
        int32_t count = 0;
        ReadClamped(counter, {"qtySpins", int64_t(counters.size())}, 0, IntMax, count);
        counters.push_back(count);
    }
    // Files from before the fourth case type hold three counters.
    if (counters.size() < size_t(mainDBTypes::CaseTypeCount)) counters.resize(mainDBTypes::CaseTypeCount, 0);
    result.data.qtySpins = std::move(counters);
}

void SaveJsonReader::ReadPromoCodes(Value& value) {
    auto list = ReadArray(value, {"activatedPromo"});
    if (!list) return;
    std::vector<std::string> codes;
    int64_t index = 0;
    for (auto element : *list) {
        Value code = Take(std::move(element));
        std::string text;
        if (ReadString(code, {"activatedPromo", index++}, text)) codes.push_back(std::move(text));
    }
    result.data.activatedPromo = std::move(codes);
}

void SaveJsonReader::ReadEntries(Value& value) {
    auto list = ReadArray(value, {"itemData"});
    if (!list) return;
    std::vector<ItemData> entries;
    entries.reserve(std::min(Take(list->count_elements()), jsonSize / MinEntryBytes));
    droppedEntries.clear();
    int64_t index = 0;
    for (auto element : *list) {
        Value entryValue = Take(std::move(element));
        ItemData& entry = entries.emplace_back();
        if (!ReadEntry(entryValue, index, entry)) {
            entries.pop_back();
            droppedEntries.push_back(index);
        }
        ++index;
    }
    // A list of mostly unusable elements must not keep the room reserved for them.
    if (entries.size() < entries.capacity() / 2) entries.shrink_to_fit();
    result.data.itemData = std::move(entries);
}

bool SaveJsonReader::ReadEntry(Value& value, int64_t index, ItemData& entry) {
    object members;
    if (const error_code error = value.get_object().get(members)) {
        ThrowUnlessValueError(error);
        Note({"itemData", index}, "not an entry; left out");
        return false;
    }
    bool usable = false;
    for (auto member : members) {
        field current = Take(std::move(member));
        const auto key = current.key();
        if (key == "info") {
            usable = ReadInfo(current.value(), index, entry.info);
        } else if (key == "type") {
            // An unclassified entry is classified again from its catalogue item.
            const auto kind = ReadInRange(current.value(), {"itemData", index, "type"}, 0, mainDBTypes::ItemTypeCount - 1);
            entry.type = mainDBTypes::ItemType(kind.value_or(0));
        } else if (key == "price") {
            ReadMoney(current.value(), {"itemData", index, "price"}, entry.price);
        }
    }
    if (!usable) Note({"itemData", index}, "no readable name or collection; left out");
    return usable;
}

bool SaveJsonReader::ReadInfo(Value& value, int64_t index, ItemInfo::Info& info) {
    object members;
    if (const error_code error = value.get_object().get(members)) {
        ThrowUnlessValueError(error);
        Note({"itemData", index, "info"}, "not an object");
        return false;
    }
    bool named = false;
    bool placed = true;  // an absent collection means Fable
    for (auto member : members) {
        field current = Take(std::move(member));
        const auto key = current.key();
        Value& memberValue = current.value();
        if (key == "name") {
            named = ReadString(memberValue, {"itemData", index, "info.name"}, info.name);
        } else if (key == "collection") {
            const auto collection = ReadInRange(memberValue, {"itemData", index, "info.collection"}, 0,
                                                mainDBTypes::CollectionCount - 1);
            placed = collection.has_value();
            info.collection = mainDBTypes::Collection_(collection.value_or(0));
        } else if (key == "stickers") {
            ReadSlots(memberValue, {"itemData", index, "info.stickers"}, SaveLimits::StickerSlots, info.stickers);
        } else if (key == "charm") {
            ReadSlots(memberValue, {"itemData", index, "info.charm"}, SaveLimits::CharmSlots, info.charm);
        } else if (key == "pattern") {
            // 0 lets the inventory draw a fresh pattern for an item that has one.
            info.pattern = ReadInRange(memberValue, {"itemData", index, "info.pattern"}, 0, SaveLimits::MaxPattern).value_or(0);
        } else if (key == "stattrack") {
            ReadBool(memberValue, {"itemData", index, "info.stattrack"}, info.stattrack);
        }
    }
    return named && placed;
}

// A slot's position is where the sticker sits on the weapon, so a damaged slot is emptied in place
// rather than removed.
void SaveJsonReader::ReadSlots(Value& value, const Where& where, size_t slotCount, std::vector<std::string>& slots) {
    slots.clear();
    auto list = ReadArray(value, where);
    if (!list) return;
    bool lostFilledSlot = false;
    for (auto element : *list) {
        Value slot = Take(std::move(element));
        std::string_view text;
        if (const error_code error = slot.get_string().get(text)) {
            ThrowUnlessValueError(error);
            Note(where, "a slot that is not a string; emptied");
            text = {};
        } else if (!IsUsableReference(text)) {
            Note(where, "a malformed reference; emptied");
            text = {};
        }
        if (slots.size() == slotCount) {
            lostFilledSlot = lostFilledSlot || !text.empty();
            continue;
        }
        if (slots.empty()) slots.reserve(slotCount);
        slots.emplace_back(text);
    }
    if (lostFilledSlot) Note(where, "more filled slots than the item has; the extra ones left out");
    if (!slots.empty() && slots.size() < slotCount) {
        Note(where, "too few slots; filled up with empty ones");
        slots.resize(slotCount);
    }
}

bool SaveJsonReader::ReadString(Value& value, const Where& where, std::string& target) {
    std::string_view text;
    if (const error_code error = value.get_string().get(text)) {
        ThrowUnlessValueError(error);
        Note(where, "not a string");
        return false;
    }
    target.assign(text);
    return true;
}

void SaveJsonReader::ReadBool(Value& value, const Where& where, bool& target) {
    bool flag = false;
    if (const error_code error = value.get_bool().get(flag)) {
        ThrowUnlessValueError(error);
        Note(where, "not true or false");
        return;
    }
    target = flag;
}

void SaveJsonReader::ReadMoney(Value& value, const Where& where, double& target) {
    const auto amount = ReadNumber(value, where);
    if (!amount) return;
    if (*amount < 0) {
        Note(where, "negative; set to 0");
        target = 0;
    } else if (*amount > SaveLimits::MaxMoney) {
        Note(where, "too large; limited");
        target = SaveLimits::MaxMoney;
    } else {
        target = *amount + 0.0;  // -0 becomes 0
    }
}

void SaveJsonReader::ReadClamped(Value& value, const Where& where, int32_t min, int32_t max, int32_t& target) {
    const auto number = ReadWholeNumber(value, where);
    if (!number) return;
    if (*number < min || *number > max) {
        Note(where, "out of range; limited");
        target = *number < min ? min : max;
        return;
    }
    target = int32_t(*number);
}

std::optional<int32_t> SaveJsonReader::ReadInRange(Value& value, const Where& where, int32_t min, int32_t max) {
    const auto number = ReadWholeNumber(value, where);
    if (!number) return std::nullopt;
    if (*number < min || *number > max) {
        Note(where, "out of range");
        return std::nullopt;
    }
    return int32_t(*number);
}

// Whole numbers are read as integers (the common case, and faster); anything else as a double, so
// that numbers beyond 64 bits still compare against the limits.
std::optional<double> SaveJsonReader::ReadWholeNumber(Value& value, const Where& where) {
    int64_t whole = 0;
    if (value.get_int64().get(whole) == simdjson::SUCCESS) return double(whole);
    const auto number = ReadNumber(value, where);
    if (number && std::trunc(*number) != *number) {
        Note(where, "not a whole number");
        return std::nullopt;
    }
    return number;
}

std::optional<double> SaveJsonReader::ReadNumber(Value& value, const Where& where) {
    double number = 0;
    if (const error_code error = value.get_double().get(number)) {
        ThrowUnlessValueError(error);
        Note(where, error == simdjson::INCORRECT_TYPE ? "not a number" : "a number that does not fit");
        return std::nullopt;
    }
    return number;
}

std::optional<array> SaveJsonReader::ReadArray(Value& value, const Where& where) {
    array list;
    if (const error_code error = value.get_array().get(list)) {
        ThrowUnlessValueError(error);
        Note(where, "not a list");
        return std::nullopt;
    }
    return list;
}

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

void SaveJsonReader::Note(const Where& where, std::string_view what) {
    ++problemCount;
    if (result.problems.size() < SaveLimits::MaxListedProblems) result.problems.push_back(where.Text().append(": ").append(what));
}
