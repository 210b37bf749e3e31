#include "catalogue/ItemReference.h"

#include <charconv>

namespace {

std::optional<int32_t> ParseDigits(std::string_view digits) {
    if (digits.empty()) return std::nullopt;
    for (char c : digits) {
        if (c < '0' || c > '9') return std::nullopt;
    }
    int32_t value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (error != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
    return value;
}

}  // namespace

std::optional<ItemReference> ParseItemReference(std::string_view text) {
    const size_t slash = text.find('/');
    if (slash == std::string_view::npos) return std::nullopt;
    const auto collection = ParseDigits(text.substr(0, slash));
    const auto position = ParseDigits(text.substr(slash + 1));
    if (!collection || !position) return std::nullopt;
    return ItemReference{*collection, *position};
}

std::string FormatItemReference(ItemReference reference) {
    return std::to_string(reference.collection) + "/" + std::to_string(reference.position);
}
