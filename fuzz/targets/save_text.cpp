// The whole save file: Base64 around the JSON. Whatever the text, decoding returns; what decodes
// re-encodes to a file that decodes to the same record, fed whole or in pieces.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "FuzzSupport.h"
#include "catalogue/SaveCodec.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool quiet = fuzzsupport::QuietLog();
    (void)quiet;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const LoadResult whole = DecodeSaveText(text);
    SaveTextDecoder pieces(size);
    for (size_t at = 0; at < size; at += 7)
        if (!pieces.Feed(text.substr(at, 7))) break;
    const LoadResult fed = pieces.Finish();
    fuzzsupport::Require(fed.status == whole.status, "chunked decoding agrees with whole decoding");
    if (whole.status == LoadStatus::Loaded || whole.status == LoadStatus::Repaired) {
        const LoadResult again = DecodeSaveText(EncodeSaveText(whole.data));
        fuzzsupport::Require(again.status == LoadStatus::Loaded, "a written save loads cleanly");
        fuzzsupport::Require(again.data == whole.data, "a written save loads back the same record");
    }
    return 0;
}
