#pragma once
// The text form of a fitted sticker or charm: the collection number and the item's position in
// that collection, as decimal integers joined by "/" ("6/3"). The text comes from saved data, so
// parsing never trusts it; an empty or malformed text is an empty slot.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

struct ItemReference {
    int32_t collection = 0;
    int32_t position = 0;

    bool operator==(const ItemReference&) const = default;
};

// Exactly two runs of decimal digits around one "/": no sign, no blanks, each part within int32.
// The numbers are not checked against the catalogue; a look-up must still bounds-check them.
std::optional<ItemReference> ParseItemReference(std::string_view text);

std::string FormatItemReference(ItemReference reference);
