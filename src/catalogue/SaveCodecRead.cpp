#include <new>
#include <utility>

#include "catalogue/SaveCodec.h"
#include "catalogue/SaveJsonReader.h"
#include "catalogue/SaveLimits.h"

namespace {

LoadResult Unreadable(std::string reason) {
    LoadResult result;
    result.status = LoadStatus::Unreadable;
    result.problems.push_back(std::move(reason));
    return result;
}

// Whatever the file holds ends here as a result: a damaged save must never stop the game.
LoadResult DecodePadded(simdjson::padded_string_view json) {
    if (!simdjson::validate_utf8(json.data(), json.size())) return Unreadable("the decoded bytes are not UTF-8");
    LoadResult result;
    SaveJsonReader reader(result, json.size());
    try {
        simdjson::ondemand::parser parser;
        simdjson::ondemand::document document;
        if (const auto error = parser.iterate(json).get(document)) throw simdjson::simdjson_error(error);
        if (!reader.Read(document)) return Unreadable("the JSON is not an object");
    } catch (const simdjson::simdjson_error& error) {
        return Unreadable(std::string("the text is not JSON: ") + error.what());
    } catch (const std::bad_alloc&) {
        return Unreadable("not enough memory to read it");
    }
    const size_t problemCount = reader.ProblemCount();
    if (problemCount > result.problems.size())
        result.problems.push_back("and " + std::to_string(problemCount - result.problems.size()) + " more problems");
    result.status = problemCount > 0 ? LoadStatus::Repaired : LoadStatus::Loaded;
    return result;
}

}  // namespace

LoadResult DecodeSaveJson(std::string_view json) {
    const simdjson::padded_string padded(json);
    return DecodePadded(padded);
}

LoadResult DecodeSaveText(std::string_view text) {
    SaveTextDecoder decoder(text.size());
    decoder.Feed(text);
    return decoder.Finish();
}

SaveTextDecoder::SaveTextDecoder(size_t textLength)
    : json(Base64Decoder::DecodedCapacity(textLength)), base64(json.data(), json.data() ? json.size() : 0) {}

bool SaveTextDecoder::Feed(std::string_view piece) {
    failed = failed || !base64.Feed(piece);
    return !failed;
}

LoadResult SaveTextDecoder::Finish() {
    if (!json.data()) return Unreadable("not enough memory to read it");
    if (failed || !base64.Finish()) return Unreadable("the file is not Base64 text");
    return DecodePadded(simdjson::padded_string_view(json.data(), base64.Size(), json.size() + simdjson::SIMDJSON_PADDING));
}
