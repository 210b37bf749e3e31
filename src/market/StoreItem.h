#pragma once
// One entry of the trading place: the catalogue record it offers and the concrete offer (name,
// collection, pattern marker, StatTrack flag, price, rarity, type). Plain values, no behaviour.
#include "catalogue/CatalogueTypes.h"
#include "catalogue/ItemInfo.h"

struct StoreItem {
    mainDBTypes::ObjectInfo::Collection info;
    ItemInfo itemInfo;
};
