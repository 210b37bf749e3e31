#pragma once
// Reads one save document into a LoadResult member by member. A member of the wrong type or out of
// range is repaired and noted; an entry that is not even an object is dropped and noted. Text that
// breaks the JSON grammar throws JsonSyntaxError, since nothing after it can be trusted.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "catalogue/JsonCursor.h"
#include "catalogue/SaveCodec.h"

class SaveJsonReader {
public:
    SaveJsonReader(LoadResult& result, std::string_view json) : result(result), cursor(json) {}

    // False when the top level is not an object.
    bool Read();
    size_t ProblemCount() const { return problemCount; }

private:
    // Names a member in a note without building the text unless a note is made.
    struct Where {
        std::string_view member;
        int64_t entry = -1;
        std::string_view field = {};
        std::string Text() const;
    };

    void ReadMember(std::string_view key);
    void ReadSpinCounters();
    void ReadPromoCodes();
    void ReadCollectionRewards();
    void ReadEntries();
    // False for an entry that is left out.
    bool ReadEntry(int64_t index, ItemData& entry);
    bool ReadInfo(int64_t index, ItemInfo::Info& info);
    void ReadSlots(const Where& where, size_t slotCount, std::vector<std::string>& slots);
    std::string ReadSlot(const Where& where);
    bool ReadString(const Where& where, std::string& target);
    void ReadBool(const Where& where, bool& target);
    void ReadMoney(const Where& where, double& target);
    void ReadClamped(const Where& where, int32_t min, int32_t max, int32_t& target);
    std::optional<int32_t> ReadInRange(const Where& where, int32_t min, int32_t max);
    std::optional<double> ReadWholeNumber(const Where& where);
    std::optional<JsonNumber> ReadNumber(const Where& where);
    // True at the start of a value of this kind; otherwise the value is skipped and noted.
    bool Expect(JsonKind kind, const Where& where, std::string_view what);
    void KeepSelectedWeaponOnItsEntry();
    void Note(const Where& where, std::string_view what);

    LoadResult& result;
    JsonCursor cursor;
    size_t problemCount = 0;
    // Positions in the file's list of the entries left out, ascending.
    std::vector<int64_t> droppedEntries;
};
