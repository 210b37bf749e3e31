/*
 * Turns catalogue records into trading-place entries. ListTradingPlace walks the collections and
 * leaves out those barred from the market, while TradingEntry builds each offer, plain or
 * StatTrack.
 */
#include "market/TradingPlace.h"

#include "catalogue/CatalogueData.h"

using RarityGradation = mainDBTypes::RarityGradation;

StoreItem TradingEntry(const mainDBTypes::ObjectInfo::Collection& record, int collection, bool stattrack) {
    StoreItem entry;
    entry.info = record;
    ItemInfo& offer = entry.itemInfo;
    offer.info.name = record.name;
    // The number is the position of the group in mainDB_, so the enum's values must follow the
    // order of that list.
    offer.info.collection = static_cast<mainDBTypes::Collection_>(collection);
    // A marker that the item has pattern art, not a pattern number: the buyer's copy rolls its own.
    offer.info.pattern = record.pattern.IsSet() ? 1 : 0;
    offer.info.stattrack = stattrack;
    // A record priced 100 is offered at 100 plain and at about 730 as StatTrack.
    offer.additionalInfo.price = stattrack ? static_cast<double>(record.price.first * StatTrackPriceFactor)
                                           : static_cast<double>(record.price.first);
    offer.additionalInfo.rarity = record.rarity;
    offer.additionalInfo.type = record.type;
    return entry;
}

std::vector<StoreItem> ListTradingPlace(const CatalogueData& catalogue) {
    std::vector<StoreItem> entries;
    for (size_t i = 0; i < catalogue.mainDB_.size(); ++i) {
        const mainDBTypes::ObjectInfo& group = catalogue.mainDB_[i];
        if (group.DontPresentOnMarket) continue;
        const int collection = static_cast<int>(i);
        for (const mainDBTypes::ObjectInfo::Collection& record : group.collection) {
            entries.push_back(TradingEntry(record, collection, false));
            // Compares enum values as numbers, so RarityGradation has to stay ordered from lowest
            // to highest.
            const bool rareOrHigher = static_cast<int>(record.rarity) >= static_cast<int>(RarityGradation::Rare);
            if (rareOrHigher && mainDBTypes::IsGun(record.type) && !group.CantBeStattrack)
                entries.push_back(TradingEntry(record, collection, true));
        }
    }
    return entries;
}
