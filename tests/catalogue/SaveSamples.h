#pragma once
// Save records shared by the save tests: one that sets every field to something other than its
// default, with the kinds of entries a real inventory holds.
#include <string>

#include "catalogue/SaveData.h"

namespace savesamples {

using Collection = mainDBTypes::Collection_;
using Kind = mainDBTypes::ItemType;

inline ItemData Entry(std::string name, Collection collection, double price, std::vector<std::string> stickers,
                      std::vector<std::string> charm, int32_t pattern, bool stattrack, Kind kind) {
    ItemData entry(std::move(name), collection, price, std::move(stickers), std::move(charm), pattern, stattrack);
    entry.type = kind;
    return entry;
}

inline SaveData RichSave() {
    SaveData data;
    data.gold = 1234.56;
    data.coin = 0.1 + 0.2;
    data.avatarID = 7;
    data.lvl = 49;
    data.points = 480;
    data.name = "Пётр \"Ace\" \\ 🎯";
    data.id = "id\twith\ncontrols\x01";
    data.qtySpins = {12, 3, 0, 41};
    data.enemiesDefeat = 99;
    data.selectedWeapon = 1;
    data.activatedPromo = {"WELCOME", "ЗИМА2024", ""};
    data.itemData = {
        Entry("Fable Case", Collection::Fable, 0, {}, {}, 0, false, Kind::Case),
        Entry("AKR \"Northern Lights\"", Collection::Rival, 21.37, {"6/3", "", "33/0", ""}, {"27/4"}, 517, true,
              Kind::Weapon),
        Entry("Karambit \"Ёлка\"", Collection::Luxury, 1e6, {"", "", "", ""}, {""}, 999, false, Kind::Knife),
        Entry("Sticker \"Tiny\"", Collection::_2Years, 0.31, {"", "", "", ""}, {""}, 0, false, Kind::Sticker),
        Entry("Unclassified", Collection::SubjectX, -1, {"", "", "", ""}, {""}, 1, false, Kind::None),
    };
    data.itemData.back().price = 0;  // the reader keeps prices at 0 or more
    data.bombsPlanted = 5;
    data.clicks = 2147483647;
    data.goldClickLvl = 12;
    data.coinClickLvl = 3;
    data.loseStrike = 2;
    return data;
}

}  // namespace savesamples
