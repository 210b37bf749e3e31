// The save's JSON layer alone, so the fuzzer need not learn Base64 first. What reads re-writes to
// JSON that reads back to the same record without repairs.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "FuzzSupport.h"
#include "catalogue/SaveCodec.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool quiet = fuzzsupport::QuietLog();
    (void)quiet;
    const LoadResult result = DecodeSaveJson({reinterpret_cast<const char*>(data), size});
    if (result.status == LoadStatus::Loaded || result.status == LoadStatus::Repaired) {
        const LoadResult again = DecodeSaveJson(EncodeSaveJson(result.data));
        fuzzsupport::Require(again.status == LoadStatus::Loaded, "written JSON reads without repairs");
        fuzzsupport::Require(again.data == result.data, "written JSON reads back the same record");
    }
    return 0;
}
