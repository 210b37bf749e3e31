#pragma once
// The trading place's contents: one entry per item of every collection shown on the market, and a
// StatTrack twin at 7.3 times the price for each gun of rarity Rare or higher where the collection
// allows StatTrack; and the shuffle that orders them anew each run.
#include <utility>
#include <vector>

#include "market/StoreItem.h"
#include "platform/services/Random.h"

struct CatalogueData;

inline constexpr float StatTrackPriceFactor = 7.3f;

// In catalogue order, not yet shuffled.
std::vector<StoreItem> ListTradingPlace(const CatalogueData& catalogue);

// The entry for one record of collection `collection`; `stattrack` for the StatTrack twin.
StoreItem TradingEntry(const mainDBTypes::ObjectInfo::Collection& record, int collection, bool stattrack);

// For m = n down to 2, swaps entry m - 1 with one drawn from [0, m - 2): the last entry always moves
// and never lands on its neighbour (two entries always swap; three always rotate left by one).
template <class T>
void ShuffleTradingPlace(std::vector<T>& entries, platform::Random& random) {
    for (size_t m = entries.size(); m >= 2; --m) {
        const int k = random.Range(0, static_cast<int>(m) - 2);
        std::swap(entries[static_cast<size_t>(k)], entries[m - 1]);
    }
}
