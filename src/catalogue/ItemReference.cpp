/*
 * Converts between a collection and position pair and its text. Parsing walks one index over
 * digits, a slash, digits and the end, and gives nullopt at the first mismatch.
 */
#include "catalogue/ItemReference.h"

#include <limits>

namespace {

// Reads a run of decimal digits from `at`; nullopt for an empty run or one beyond int32.
std::optional<int32_t> ReadDigits(std::string_view text, size_t& at) {
    const size_t start = at;
    int64_t value = 0;
    for (; at < text.size() && text[at] >= '0' && text[at] <= '9'; ++at) {
        value = value * 10 + (text[at] - '0');
        // Checked after each digit, so the 64-bit value cannot overflow however long the run is:
        // 2147483647 passes, 2147483648 fails.
        if (value > std::numeric_limits<int32_t>::max()) return std::nullopt;
    }
    if (at == start) return std::nullopt;
    return int32_t(value);
}

}  // namespace

std::optional<ItemReference> ParseItemReference(std::string_view text) {
    size_t at = 0;
    const auto collection = ReadDigits(text, at);
    if (!collection || at == text.size() || text[at] != '/') return std::nullopt;
    ++at;
    const auto position = ReadDigits(text, at);
    if (!position || at != text.size()) return std::nullopt;
    return ItemReference{*collection, *position};
}

std::string FormatItemReference(ItemReference reference) {
    return std::to_string(reference.collection) + "/" + std::to_string(reference.position);
}
