/*
 * Searches from the back, so with the same case at 2 and 5 the result is 5.
 */
#include "inventory/OwnedCases.h"

std::optional<int> LastOwnedCase(const std::vector<ItemData>& entries, const std::string& caseName) {
    for (size_t i = entries.size(); i-- > 0;)
        if (entries[i].type == mainDBTypes::ItemType::Case && entries[i].info.name == caseName)
            return static_cast<int>(i);
    return std::nullopt;
}
