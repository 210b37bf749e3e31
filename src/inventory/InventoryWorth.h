#pragma once
// What the inventory is worth at its entries' stored prices, and how many entries it holds, kept as
// a running sum: each entry added or removed moves it by its own price, so the tool bar's figure
// costs nothing per frame however large the inventory. An unknown price (not finite, or below 0)
// counts as nothing, as the sale of duplicates pays nothing for it.
#include <vector>

#include "catalogue/ItemData.h"

class InventoryWorth {
public:
    void Add(const ItemData& entry);
    void Remove(const ItemData& entry);
    // Starts again from the whole list (loading, repairing).
    void Recount(const std::vector<ItemData>& entries);

    // Never below 0: the sum's rounding must not show an inventory of cases as "-0.00".
    double Total() const { return total > 0 ? total : 0; }
    int Count() const { return count; }

private:
    double total = 0;
    int count = 0;
};
