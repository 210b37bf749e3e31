#pragma once
// The save file's content: SaveData as compact JSON (members in declaration order, enumerations as
// integers), as UTF-8, then as Base64. Reading never trusts the text: the result says whether the
// file was readable, what had to be repaired, and keeps every member that could be read.
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "catalogue/Base64.h"
#include "catalogue/SaveData.h"

enum class LoadStatus { Missing, Loaded, Repaired, Unreadable };

struct LoadResult {
    SaveData data;
    LoadStatus status = LoadStatus::Missing;
    // Why the file is unreadable, or what was repaired: the first SaveLimits::MaxListedProblems,
    // then one line with the number left out.
    std::vector<std::string> problems;
};

// A result that loads nothing, with the one reason why.
LoadResult UnreadableResult(std::string reason);

std::string EncodeSaveJson(const SaveData& data);
// The whole file: the Base64 text of EncodeSaveJson.
std::string EncodeSaveText(const SaveData& data);

// Encodes like EncodeSaveJson and EncodeSaveText, byte for byte, keeping each inventory entry's text
// for the next encoding: an entry unchanged since, wherever it has moved, is copied rather than
// written again, so a save of a large inventory costs little more than its Base64. Holds a copy of
// the entries and their text.
class SaveJsonCache {
public:
    std::string Json(const SaveData& data);
    std::string Text(const SaveData& data);
    // How many entries the last encoding copied from the one before.
    size_t Reused() const { return reused; }

private:
    class Encoding;
    struct Slot {
        ItemData entry;
        size_t begin = 0;  // in `texts`
        size_t length = 0;
    };
    template <class Write>
    std::string Encode(Write write);

    std::vector<Slot> slots;  // in the order last encoded
    std::string texts;
    // The lists before those, kept for their memory.
    std::vector<Slot> spareSlots;
    std::string spareTexts;
    size_t reused = 0;
};

LoadResult DecodeSaveJson(std::string_view json);
LoadResult DecodeSaveText(std::string_view text);

// Decodes a file's text fed in pieces straight into the one buffer the JSON is read from, so a
// large save is held once. Nothing is parsed before Finish.
class SaveTextDecoder {
public:
    // textLength: the length of the whole text, which sizes the buffer.
    explicit SaveTextDecoder(size_t textLength);

    // False once the text cannot be Base64; Finish then reports the file unreadable.
    bool Feed(std::string_view piece);
    LoadResult Finish();

private:
    size_t capacity;
    std::unique_ptr<char[]> json;
    Base64Decoder base64;
    bool failed = false;
};
