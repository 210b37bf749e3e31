#pragma once
// A save that has completed one collection and half of another: every item of Travellers Bag
// (collection 12, read from content/catalogue.json) and every other item of Fable, 100 Gold.
#include <filesystem>
#include <string>
#include <vector>

#include "catalogue/CatalogueLoader.h"
#include "support/TestSave.h"

namespace testsupport {

inline constexpr int CollectorComplete = 12;  // Travellers Bag
inline constexpr int CollectorHalf = 0;       // Fable
inline constexpr double CollectorGold = 100;

inline SaveData CollectorSave() {
    CatalogueData catalogue;
    std::vector<std::string> errors;
    CatalogueLoader::LoadFile(BRASKLIN_CONTENT_DIR "/catalogue.json", catalogue, errors);
    SaveData save;
    save.gold = CollectorGold;
    auto own = [&](int collection, size_t step) {
        const auto& items = catalogue.mainDB_.at(size_t(collection)).collection;
        for (size_t i = 0; i < items.size(); i += step) {
            save.itemData.push_back(
                Entry({items[i].name, mainDBTypes::Collection_(collection), 5, NoStickers, {""}, 0, false},
                      mainDBTypes::InventoryKindOf(items[i].type)));
        }
    };
    own(CollectorComplete, 1);
    own(CollectorHalf, 2);
    return save;
}

inline void WriteCollectorSave(const std::filesystem::path& dataDir) { WriteSave(dataDir, CollectorSave()); }

}  // namespace testsupport
