#pragma once
// Reads one save document into a LoadResult member by member. A member of the wrong type or out of
// range is repaired and noted; an entry that could never be shown is dropped and noted. Broken
// structure (the text is not JSON) is thrown as simdjson::simdjson_error, since nothing after it
// can be trusted.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <simdjson.h>

#include "catalogue/SaveCodec.h"

class SaveJsonReader {
public:
    // jsonSize bounds how many entries the document can hold, whatever its lists claim.
    SaveJsonReader(LoadResult& result, size_t jsonSize) : result(result), jsonSize(jsonSize) {}

    // False when the top level is not an object.
    bool Read(simdjson::ondemand::document& document);
    size_t ProblemCount() const { return problemCount; }

private:
    using Value = simdjson::ondemand::value;

    // Names a member in a note without building the text unless a note is made.
    struct Where {
        std::string_view member;
        int64_t entry = -1;
        std::string_view field = {};
        std::string Text() const;
    };

    void ReadMember(simdjson::ondemand::field& field);
    void ReadSpinCounters(Value& value);
    void ReadPromoCodes(Value& value);
    void ReadEntries(Value& value);
    bool ReadEntry(Value& value, int64_t index, ItemData& entry);
    bool ReadInfo(Value& value, int64_t index, ItemInfo::Info& info);
    void ReadSlots(Value& value, const Where& where, size_t slotCount, std::vector<std::string>& slots);
    bool ReadString(Value& value, const Where& where, std::string& target);
    void ReadBool(Value& value, const Where& where, bool& target);
    void ReadMoney(Value& value, const Where& where, double& target);
    void ReadClamped(Value& value, const Where& where, int32_t min, int32_t max, int32_t& target);
    std::optional<int32_t> ReadInRange(Value& value, const Where& where, int32_t min, int32_t max);
    std::optional<double> ReadWholeNumber(Value& value, const Where& where);
    std::optional<double> ReadNumber(Value& value, const Where& where);
    std::optional<simdjson::ondemand::array> ReadArray(Value& value, const Where& where);
    void KeepSelectedWeaponOnItsEntry();
    void Note(const Where& where, std::string_view what);

    LoadResult& result;
    size_t jsonSize;
    size_t problemCount = 0;
    // Positions in the file's list of the entries left out, ascending.
    std::vector<int64_t> droppedEntries;
};
