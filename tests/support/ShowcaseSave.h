#pragma once
// A save whose inventory shows what the overview must draw well, in this order: a StatTrack rifle
// with a pattern, two stickers and a charm; the same rifle NoStickers with another pattern; a knife; a
// sticker; a charm. Items of the real catalogue (content/catalogue.json).
#include <filesystem>

#include "support/TestSave.h"

namespace testsupport {

inline constexpr int ShowcasePattern = 123;
inline constexpr int ShowcaseOtherPattern = 623;

inline SaveData ShowcaseSave() {
    using C = mainDBTypes::Collection_;
    using K = mainDBTypes::ItemType;
    SaveData save;
    save.gold = 1000;
    save.itemData = {
        Entry({"AKR \"Willow Facet\"", C::Fable, 40, {"8/7", "", "8/7", ""}, {"10/7"}, ShowcasePattern, true},
              K::Weapon),
        Entry({"AKR \"Willow Facet\"", C::Fable, 40, NoStickers, {""}, ShowcaseOtherPattern, false}, K::Weapon),
        Entry({"Karambit \"Tinsel Thread\"", C::NewYear2021, 900, NoStickers, {""}, 77, false}, K::Knife),
        Entry({"Sticker \"Bracket Ghost\"", C::Competitive, 3, NoStickers, {""}, 0, false}, K::Sticker),
        Entry({"Charm \"Glowing Tinsel\"", C::NewYear2021, 5, NoStickers, {""}, 0, false}, K::Charm),
    };
    return save;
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
