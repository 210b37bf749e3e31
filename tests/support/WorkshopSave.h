#pragma once
// A save for the inventory's workshop: a sticker and a charm to fit, a decorated StatTrack rifle,
// ten Common weapons of one collection (four, three and three of three skins) to craft and two of
// another, a knife, a case and a box. Items of the real catalogue (content/catalogue.json).
#include <filesystem>

#include "support/TestSave.h"

namespace testsupport {

// Inventory indices of the workshop save.
inline constexpr int WorkshopSticker = 0;       // Sticker "Bracket Ghost", reference 8/7
inline constexpr int WorkshopCharm = 1;         // Charm "Lucky Tinsel", reference 10/8
inline constexpr int WorkshopRifle = 2;         // AKR "Willow Facet": sticker 8/7 in slot 0, charm 10/7
inline constexpr int WorkshopFirstCommon = 3;   // 3..12: ten Common Fable weapons
inline constexpr int WorkshopOtherCommon = 13;  // 13, 14: Common Competitive weapons
inline constexpr int WorkshopKnife = 15;
inline constexpr int WorkshopCase = 16;
inline constexpr int WorkshopBox = 17;

inline SaveData WorkshopSave() {
    using C = mainDBTypes::Collection_;
    using K = mainDBTypes::ItemType;
    SaveData save;
    save.gold = 1000;
    save.coin = 500;
    save.itemData = {
        Entry({"Sticker \"Bracket Ghost\"", C::Competitive, 3, NoStickers, {""}, 0, false}, K::Sticker),
        Entry({"Charm \"Lucky Tinsel\"", C::NewYear2021, 5, NoStickers, {""}, 0, false}, K::Charm),
        Entry({"AKR \"Willow Facet\"", C::Fable, 40, {"8/7", "", "", ""}, {"10/7"}, 123, true}, K::Weapon),
    };
    const char* commons[] = {"M40 \"Hearth Lattice\"", "M110 \"Lantern Runner\"", "G22 \"Lantern Vane\""};
    for (int i = 0; i < 10; ++i)
        save.itemData.push_back(Entry({commons[i < 4   ? 0
                                               : i < 7 ? 1
                                                       : 2],
                                       C::Fable,
                                       2,
                                       NoStickers,
                                       {""},
                                       0,
                                       false},
                                      K::Weapon));
    save.itemData.push_back(
        Entry({"AKR12 \"Clutch Circuit\"", C::Competitive, 2, NoStickers, {""}, 0, false}, K::Weapon));
    save.itemData.push_back(Entry({"M4A1 \"Scrim Rift\"", C::Competitive, 2, NoStickers, {""}, 0, false}, K::Weapon));
    save.itemData.push_back(
        Entry({"Karambit \"Tinsel Thread\"", C::NewYear2021, 900, NoStickers, {""}, 77, false}, K::Knife));
    ItemData fableCase("\"Fable\" Case", C::Fable, 0, {}, {}, 0, false);
    save.itemData.push_back(Entry(fableCase, K::Case));
    ItemData fableBox("\"Fable\" Box", C::Fable, 0, {}, {}, 0, false);
    save.itemData.push_back(Entry(fableBox, K::Case));
    return save;
}

inline void WriteWorkshopSave(const std::filesystem::path& dataDir) { WriteSave(dataDir, WorkshopSave()); }

}  // namespace testsupport
