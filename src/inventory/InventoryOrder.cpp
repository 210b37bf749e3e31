#include "inventory/InventoryOrder.h"

#include <algorithm>
#include <array>
#include <numeric>

#include "catalogue/CatalogueData.h"
#include "inventory/SearchFold.h"

namespace {

constexpr std::array<std::string_view, InventorySortCount> SortNames = {"Acquired", "Newest", "Rarity", "Price",
                                                                        "Collection"};

// A key per entry, larger first: worked out once rather than on every comparison.
double RankOf(const ItemData& entry, const CatalogueData& catalogue, InventorySort sort) {
    const bool isCase = entry.type == mainDBTypes::ItemType::Case || catalogue.IsCaseName(entry.info.name);
    switch (sort) {
        case InventorySort::Rarity:
            return isCase ? -1 : static_cast<double>(catalogue.FindItem(entry.info.collection, entry.info.name).rarity);
        case InventorySort::Price:
            // An unknown price sorts last rather than breaking the order.
            return entry.price == entry.price ? entry.price : -1;
        case InventorySort::Collection:
            // The catalogue's first collection first, so the key falls as the collection number rises.
            return isCase ? -1e9 : -static_cast<double>(entry.info.collection);
        case InventorySort::Acquired:
        case InventorySort::Newest: break;
    }
    return 0;
}

}  // namespace

std::string_view InventorySortName(InventorySort sort) { return SortNames[static_cast<size_t>(sort)]; }

InventorySort InventorySortNamed(std::string_view name) {
    for (size_t i = 0; i < SortNames.size(); ++i)
        if (SortNames[i] == name) return static_cast<InventorySort>(i);
    return InventorySort::Acquired;
}

std::vector<int> InventoryOrder(const std::vector<ItemData>& entries, const CatalogueData& catalogue,
                                InventorySort sort, std::string_view search) {
    const std::string term = SearchTerm(search);
    std::vector<int> order;
    order.reserve(entries.size());
    for (size_t i = 0; i < entries.size(); ++i)
        if (NameMatches(entries[i].info.name, term)) order.push_back(static_cast<int>(i));
    if (sort == InventorySort::Acquired) return order;
    // Entries come in at the end of the list, so the newest is the last.
    if (sort == InventorySort::Newest) {
        std::reverse(order.begin(), order.end());
        return order;
    }
    std::vector<double> rank(entries.size());
    for (int index : order)
        rank[static_cast<size_t>(index)] = RankOf(entries[static_cast<size_t>(index)], catalogue, sort);
    std::stable_sort(order.begin(), order.end(),
                     [&rank](int a, int b) { return rank[static_cast<size_t>(a)] > rank[static_cast<size_t>(b)]; });
    return order;
}
