#pragma once
// A save whose inventory shows what the overview must draw well, in this order: a StatTrack rifle
// with a pattern, two stickers and a charm; the same rifle bare with another pattern; a knife; a
// sticker; a charm. Items of the real catalogue (content/catalogue.json).
#include <filesystem>
#include <fstream>

#include "catalogue/SaveCodec.h"
#include "catalogue/SaveData.h"
#include "catalogue/SaveFile.h"

namespace testsupport {

inline constexpr int ShowcasePattern = 123;
inline constexpr int ShowcaseOtherPattern = 623;

inline SaveData ShowcaseSave() {
    using C = mainDBTypes::Collection_;
    using K = mainDBTypes::ItemType;
    const std::vector<std::string> bare{"", "", "", ""};
    auto entry = [](ItemData item, K kind) {
        item.type = kind;
        return item;
    };
    SaveData save;
    save.gold = 1000;
    save.itemData = {
        entry({"AKR \"Willow Facet\"", C::Fable, 40, {"8/7", "", "8/7", ""}, {"10/7"}, ShowcasePattern, true},
              K::Weapon),
        entry({"AKR \"Willow Facet\"", C::Fable, 40, bare, {""}, ShowcaseOtherPattern, false}, K::Weapon),
        entry({"Karambit \"Tinsel Thread\"", C::NewYear2021, 900, bare, {""}, 77, false}, K::Knife),
        entry({"Sticker \"Bracket Ghost\"", C::Competitive, 3, bare, {""}, 0, false}, K::Sticker),
        entry({"Charm \"Glowing Tinsel\"", C::NewYear2021, 5, bare, {""}, 0, false}, K::Charm),
    };
    return save;
}

inline void WriteSave(const std::filesystem::path& dataDir, const SaveData& save) {
    std::filesystem::create_directories(dataDir);
    std::ofstream(dataDir / std::string(SaveFile::FileName), std::ios::binary) << EncodeSaveText(save);
}

inline void WriteShowcaseSave(const std::filesystem::path& dataDir) { WriteSave(dataDir, ShowcaseSave()); }

// The showcase inventory, its StatTrack rifle chosen for the range, with counters one short of an
// interstitial in both mini-games (the next kill and plant are the ones an interstitial follows).
inline void WriteMiniGameSave(const std::filesystem::path& dataDir) {
    SaveData save = ShowcaseSave();
    save.coin = 250;
    save.selectedWeapon = 0;
    save.enemiesDefeat = 14;
    save.bombsPlanted = 6;
    WriteSave(dataDir, save);
}

}  // namespace testsupport
