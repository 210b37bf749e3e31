#pragma once
// The pool of the random-Arcane ad: every trading-place offer of rarity Arcane priced at most 5000,
// in list order.
#include <vector>

#include "market/StoreItem.h"

namespace rewards {

inline constexpr double CheapArcaneMaxPrice = 5000;

std::vector<const StoreItem*> CheapArcaneOffers(const std::vector<StoreItem>& allItems);

}  // namespace rewards
