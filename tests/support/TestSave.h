#pragma once
// What the test saves are made of: an entry of the real catalogue (content/catalogue.json) with its
// kind set, the four empty sticker slots of an undecorated weapon, and writing a save where the game
// reads it.
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "catalogue/SaveCodec.h"
#include "catalogue/SaveData.h"
#include "catalogue/SaveFile.h"

namespace testsupport {

inline const std::vector<std::string> NoStickers{"", "", "", ""};

inline ItemData Entry(ItemData item, mainDBTypes::ItemType kind) {
    item.type = kind;
    return item;
}

inline void WriteSave(const std::filesystem::path& dataDir, const SaveData& save) {
    std::filesystem::create_directories(dataDir);
    std::ofstream(dataDir / std::string(SaveFile::FileName), std::ios::binary) << EncodeSaveText(save);
}

}  // namespace testsupport
