#pragma once
// A save file of real catalogue items taken in turn, so every entry has a picture to draw.
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "catalogue/CatalogueLoader.h"
#include "catalogue/SaveCodec.h"
#include "catalogue/SaveFile.h"

namespace bench {

inline void WriteCatalogueSave(const std::filesystem::path& dataDir, int entries, double gold = 1000) {
    CatalogueData catalogue;
    std::vector<std::string> errors;
    CatalogueLoader::LoadFile(std::string(BRASKLIN_CONTENT_DIR) + "/catalogue.json", catalogue, errors);
    std::vector<const mainDBTypes::ObjectInfo::Collection*> items;
    for (const auto& collection : catalogue.mainDB_)
        for (const auto& item : collection.collection) items.push_back(&item);
    SaveData save;
    save.gold = gold;
    for (int i = 0; i < entries && !items.empty(); ++i) {
        const auto& item = *items[static_cast<size_t>(i) * 7919 % items.size()];
        ItemData entry(item.name, item.collection, item.price.first, {"", "", "", ""}, {""}, 1 + i % 999, i % 9 == 0);
        entry.type = mainDBTypes::InventoryKindOf(item.type);
        save.itemData.push_back(std::move(entry));
    }
    std::filesystem::create_directories(dataDir);
    std::ofstream(dataDir / std::string(SaveFile::FileName), std::ios::binary) << EncodeSaveText(save);
}

}  // namespace bench
