/*
 * Builds the item part of a history record from an inventory entry or a case name, copying values
 * so that the record does not depend on the entry later.
 */
#include "history/HistoryEntries.h"

#include "catalogue/ItemReference.h"

namespace history {

HistoryItem ItemOf(const CatalogueData& catalogue, const ItemData& entry) {
    HistoryItem item;
    item.name = entry.info.name;
    item.price = entry.price;
    item.stattrack = entry.info.stattrack;
    const int collection = static_cast<int>(entry.info.collection);
    // The first item of the same name supplies the reference and rarity. If the collection or name
    // is unknown, both keep their defaults, while name, price and stattrack still come from the
    // entry.
    if (const CatalogueData::ObjectInfo* group = catalogue.CollectionAt(collection))
        for (size_t position = 0; position < group->collection.size(); ++position)
            if (group->collection[position].name == entry.info.name) {
                item.id = FormatItemReference({collection, static_cast<int32_t>(position)});
                item.rarity = static_cast<int>(group->collection[position].rarity);
                break;
            }
    return item;
}

HistoryItem CaseOf(const CatalogueData& catalogue, const std::string& caseName) {
    const CatalogueData::CaseInfo& info = catalogue.FindCase(caseName);
    HistoryItem item;
    item.id = caseName;
    item.name = caseName;
    item.price = info.price;
    return item;
}

}  // namespace history
