#include "inventory/InventoryWorth.h"

#include <cmath>

namespace {

double CountedPrice(const ItemData& entry) { return std::isfinite(entry.price) && entry.price > 0 ? entry.price : 0; }

}  // namespace

void InventoryWorth::Add(const ItemData& entry) {
    total += CountedPrice(entry);
    ++count;
}

void InventoryWorth::Remove(const ItemData& entry) {
    if (count <= 0) return;
    --count;
    // An empty inventory is worth exactly nothing: no rounding left over from the sums before.
    total = count == 0 ? 0 : total - CountedPrice(entry);
}

void InventoryWorth::Recount(const std::vector<ItemData>& entries) {
    total = 0;
    count = 0;
    for (const ItemData& entry : entries) Add(entry);
}
