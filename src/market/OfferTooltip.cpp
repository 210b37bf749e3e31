/*
 * Gathers name, type, rarity and pattern art from the entry's info, StatTrack and price from its
 * itemInfo, and leaves the wording to ItemTooltipText.
 */
#include "market/OfferTooltip.h"

#include "catalogue/ItemTooltip.h"
#include "catalogue/mainDB.h"
#include "market/StoreEngine.h"

std::string OfferTooltip(int index) {
    const StoreEngine* store = StoreEngine::instance;
    // The sign is tested before the cast, which would turn a negative index into a huge one.
    if (!store || !mainDB::instance || index < 0 || static_cast<size_t>(index) >= store->viewItems.size()) return {};
    const StoreItem& entry = store->viewItems[static_cast<size_t>(index)];
    ItemTooltipFacts facts;
    facts.name = entry.info.name;
    facts.type = entry.info.type;
    facts.rarity = entry.info.rarity;
    facts.rarityColor = mainDB::instance->RarityColorOf(entry.info.rarity);
    facts.stattrack = entry.itemInfo.info.stattrack;
    facts.price = entry.itemInfo.additionalInfo.price;
    if (entry.info.pattern.IsSet()) facts.pattern = ItemTooltipFacts::Pattern::OnPurchase;
    return ItemTooltipText(facts);
}
