#include "inventory/InventoryKeys.h"

#include <algorithm>
#include <bit>
#include <numeric>
#include <unordered_map>
#include <utility>

#include "catalogue/CatalogueData.h"
#include "inventory/SearchFold.h"

namespace {

// A key per entry, larger first.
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

// An unsigned key that orders as the rank falls: the larger rank gets the smaller key. Minus zero
// is read as zero, as the comparison of doubles does.
uint64_t AscendingKeyOf(double rank) {
    const uint64_t bits = std::bit_cast<uint64_t>(rank == 0 ? 0.0 : rank);
    // Negative doubles order backwards in their bits; flipping them all (or only the sign for
    // positive ones) gives bits that order as the values do.
    const uint64_t rising = (bits >> 63) ? ~bits : bits | (uint64_t{1} << 63);
    return ~rising;
}

// A stable least-significant-digit radix sort of `order` by `keys[index]`, 16 bits a pass; a pass
// whose digit is the same for every entry is skipped (rarity and collection need one or none).
void RadixSort(std::vector<int>& order, const std::vector<uint64_t>& keys) {
    constexpr int Bits = 16;
    constexpr size_t Buckets = size_t{1} << Bits;
    std::vector<int> spare(order.size());
    std::vector<uint32_t> counts(Buckets);
    for (int shift = 0; shift < 64; shift += Bits) {
        std::fill(counts.begin(), counts.end(), 0);
        for (int index : order) ++counts[(keys[static_cast<size_t>(index)] >> shift) & (Buckets - 1)];
        if (std::find(counts.begin(), counts.end(), order.size()) != counts.end()) continue;
        uint32_t start = 0;
        for (uint32_t& count : counts) start += std::exchange(count, start);
        for (int index : order) spare[counts[(keys[static_cast<size_t>(index)] >> shift) & (Buckets - 1)]++] = index;
        order.swap(spare);
    }
}

}  // namespace

InventoryKeys::InventoryKeys(const std::vector<ItemData>& entries) {
    std::unordered_map<std::string_view, uint32_t> distinct;
    nameOf.reserve(entries.size());
    for (const ItemData& entry : entries) {
        const auto [found, added] = distinct.try_emplace(entry.info.name, static_cast<uint32_t>(folded.size()));
        if (added) folded.push_back(FoldForSearch(entry.info.name));
        nameOf.push_back(found->second);
    }
}

const std::vector<int>& InventoryKeys::Sorted(InventorySort sort, const std::vector<ItemData>& entries,
                                              const CatalogueData& catalogue) {
    std::optional<std::vector<int>>& order = orders[static_cast<size_t>(sort)];
    if (order) return *order;
    order.emplace(Size());
    std::iota(order->begin(), order->end(), 0);
    // Entries come in at the end of the list, so the newest is the last.
    if (sort == InventorySort::Newest) std::reverse(order->begin(), order->end());
    if (sort == InventorySort::Acquired || sort == InventorySort::Newest) return *order;
    std::vector<uint64_t> keys;
    keys.reserve(entries.size());
    for (const ItemData& entry : entries) keys.push_back(AscendingKeyOf(RankOf(entry, catalogue, sort)));
    RadixSort(*order, keys);
    return *order;
}

void InventoryKeys::Matching(const std::vector<int>& from, std::string_view foldedTerm, std::vector<int>& out) const {
    std::vector<char> matches(folded.size(), 1);
    if (!foldedTerm.empty())
        for (size_t name = 0; name < folded.size(); ++name)
            matches[name] = folded[name].find(foldedTerm) != std::string::npos;
    // Without a branch per entry: each is written, and kept by moving on past it when it matches.
    out.resize(from.size());
    size_t count = 0;
    for (int index : from) {
        out[count] = index;
        count += static_cast<size_t>(matches[nameOf[static_cast<size_t>(index)]]);
    }
    out.resize(count);
}
