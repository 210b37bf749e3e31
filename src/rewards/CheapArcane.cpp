/*
 * Picks offers by rarity and price, the maximum included; the returned pointers refer into
 * allItems, so that vector must outlive them unchanged.
 */
#include "rewards/CheapArcane.h"

namespace rewards {

std::vector<const StoreItem*> CheapArcaneOffers(const std::vector<StoreItem>& allItems) {
    std::vector<const StoreItem*> offers;
    for (const StoreItem& offer : allItems)
        if (offer.itemInfo.additionalInfo.rarity == mainDBTypes::RarityGradation::Arcane &&
            offer.itemInfo.additionalInfo.price <= CheapArcaneMaxPrice)
            offers.push_back(&offer);
    return offers;
}

}  // namespace rewards
