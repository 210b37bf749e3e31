#pragma once
// One inventory entry: the concrete item (or, for a case, just the case's name), its kind and its
// value in Gold. The inventory list owns its entries by value; an entry's position is its index.
#include <string>
#include <vector>

#include "catalogue/CatalogueTypes.h"
#include "catalogue/ItemInfo.h"

struct ItemData {
    ItemInfo::Info info;
    // None until the inventory classifies the entry from its catalogue item.
    mainDBTypes::ItemType type = mainDBTypes::ItemType::None;
    double price = 0;

    // An empty entry for the save reader to fill.
    ItemData() = default;
    ItemData(std::string name, mainDBTypes::Collection_ collection, double price, std::vector<std::string> stickers,
             std::vector<std::string> charm, int32_t pattern, bool stattrack);

    bool operator==(const ItemData&) const = default;
};
