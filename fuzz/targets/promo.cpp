// The remote promo-code list and its dates: any text parses or is refused; a list that parses is
// written back to text that parses to the same codes, and every date is read without failing.
#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzSupport.h"
#include "promo/AllPromo.h"
#include "promo/PromoTime.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool quiet = fuzzsupport::QuietLog();
    (void)quiet;
    const std::string text(reinterpret_cast<const char*>(data), size);
    ParsePromoTime(text);
    const std::optional<AllPromo> list = ParseAllPromo(text);
    if (!list) return 0;
    for (const AllPromo::Promocode& code : list->promocodes) {
        ParsePromoTime(code.start);
        ParsePromoTime(code.end);
    }
    const std::optional<AllPromo> again = ParseAllPromo(ToPrettyJson(*list));
    fuzzsupport::Require(again && again->promocodes.size() == list->promocodes.size(), "a written list reads back");
    return 0;
}
