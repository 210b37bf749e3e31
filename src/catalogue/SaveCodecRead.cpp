#include <new>
#include <utility>

#include <simdjson.h>

#include "catalogue/SaveCodec.h"
#include "catalogue/SaveJsonReader.h"

LoadResult UnreadableResult(std::string reason) {
    LoadResult result;
    result.status = LoadStatus::Unreadable;
    result.problems.push_back(std::move(reason));
    return result;
}

// Whatever the text holds ends here as a result: a damaged save must never stop the game.
LoadResult DecodeSaveJson(std::string_view json) {
    if (!simdjson::validate_utf8(json.data(), json.size())) return UnreadableResult("the decoded bytes are not UTF-8");
    LoadResult result;
    SaveJsonReader reader(result, json);
    try {
        if (!reader.Read()) return UnreadableResult("the JSON is not an object");
    } catch (const JsonSyntaxError& error) {
        return UnreadableResult(std::string("the text is not JSON: ") + error.what());
    } catch (const std::bad_alloc&) {
        return UnreadableResult("not enough memory to read it");
    }
    const size_t problemCount = reader.ProblemCount();
    if (problemCount > result.problems.size())
        result.problems.push_back("and " + std::to_string(problemCount - result.problems.size()) + " more problems");
    result.status = problemCount > 0 ? LoadStatus::Repaired : LoadStatus::Loaded;
    return result;
}

LoadResult DecodeSaveText(std::string_view text) {
    SaveTextDecoder decoder(text.size());
    // The return value can be ignored: a failure is remembered and Finish reports it.
    decoder.Feed(text);
    return decoder.Finish();
}

// Members initialise in declaration order, so capacity and json must stay declared before base64,
// which writes into that buffer.
SaveTextDecoder::SaveTextDecoder(size_t textLength)
    : capacity(Base64Decoder::DecodedCapacity(textLength)),
      json(std::make_unique_for_overwrite<char[]>(capacity)),
      base64(json.get(), capacity) {}

bool SaveTextDecoder::Feed(std::string_view piece) {
    failed = failed || !base64.Feed(piece);
    return !failed;
}

LoadResult SaveTextDecoder::Finish() {
    if (failed || !base64.Finish()) return UnreadableResult("the file is not Base64 text");
    return DecodeSaveJson({json.get(), base64.Size()});
}
