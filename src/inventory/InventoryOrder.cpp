#include "inventory/InventoryOrder.h"

#include <array>

#include "inventory/InventoryKeys.h"
#include "inventory/SearchFold.h"

namespace {

constexpr std::array<std::string_view, InventorySortCount> SortNames = {"Acquired", "Newest", "Rarity", "Price",
                                                                        "Collection"};

}  // namespace

std::string_view InventorySortName(InventorySort sort) { return SortNames[static_cast<size_t>(sort)]; }

InventorySort InventorySortNamed(std::string_view name) {
    for (size_t i = 0; i < SortNames.size(); ++i)
        if (SortNames[i] == name) return static_cast<InventorySort>(i);
    return InventorySort::Acquired;
}

std::vector<int> InventoryOrder(const std::vector<ItemData>& entries, const CatalogueData& catalogue,
                                InventorySort sort, std::string_view search) {
    InventoryKeys keys(entries);
    std::vector<int> order;
    keys.Matching(keys.Sorted(sort, entries, catalogue), SearchTerm(search), order);
    return order;
}
