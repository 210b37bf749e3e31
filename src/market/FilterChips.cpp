/*
 * Marks the types and rarities that occur while walking the catalogue, then builds their names
 * from the marks, which removes duplicates and makes the order independent of the catalogue's.
 * Collections need no marks, because a group's index in mainDB_ is itself the collection's
 * enumeration value.
 */
#include "market/FilterChips.h"

#include <array>

#include "catalogue/CatalogueData.h"

FilterChipNames ChipNamesFor(const CatalogueData& catalogue) {
    std::array<bool, mainDBTypes::TypeCount> types{};
    std::array<bool, mainDBTypes::RarityCount> rarities{};
    FilterChipNames names;
    for (size_t i = 0; i < catalogue.mainDB_.size(); ++i) {
        const mainDBTypes::ObjectInfo& group = catalogue.mainDB_[i];
        if (group.DontPresentOnMarket || group.collection.empty()) continue;
        const std::string_view collection = EnumName(static_cast<mainDBTypes::Collection_>(i));
        if (!collection.empty()) names.collection.push_back("Collection_" + std::string(collection));
        for (const mainDBTypes::ObjectInfo::Collection& record : group.collection) {
            const auto type = static_cast<size_t>(record.type);
            const auto rarity = static_cast<size_t>(record.rarity);
            // A value outside the enumeration is dropped instead of written past the array; a
            // negative one becomes a huge size_t and fails the same test.
            if (type < types.size()) types[type] = true;
            if (rarity < rarities.size()) rarities[rarity] = true;
        }
    }
    for (size_t i = 0; i < types.size(); ++i)
        if (types[i]) names.item.push_back("Item_" + std::string(EnumName(static_cast<mainDBTypes::Type>(i))));
    for (size_t i = 0; i < rarities.size(); ++i)
        if (rarities[i])
            names.rarity.push_back("Rarity_" + std::string(EnumName(static_cast<mainDBTypes::RarityGradation>(i))));
    // Offered whatever the catalogue holds; PassesCategory compares the first two values
    // literally.
    names.category = {"Category_StatTrack", "Category_Pattern", "Category_Plain"};
    return names;
}
