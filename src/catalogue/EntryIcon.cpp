/*
 * Finds a case by name alone and an item by collection and name, without copying the icon.
 */
#include "catalogue/EntryIcon.h"

const platform::Sprite& EntryIcon(const CatalogueData& catalogue, const ItemData& entry) {
    if (entry.type == mainDBTypes::ItemType::Case) return catalogue.FindCase(entry.info.name).icon;
    return catalogue.FindItem(entry.info.collection, entry.info.name).icon;
}
