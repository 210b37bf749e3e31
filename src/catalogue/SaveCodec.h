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
