#include "inventory/ItemAdditions.h"

#include <algorithm>
#include <string>

bool CarriesStickersOrCharm(const ItemData& entry) {
    const auto filled = [](const std::string& slot) { return !slot.empty(); };
    return std::ranges::any_of(entry.info.stickers, filled) || std::ranges::any_of(entry.info.charm, filled);
}
