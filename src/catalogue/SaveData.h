#pragma once
// Everything about the player that survives a restart. Field order is the order of the members in
// the save file; the initialisers are the state of a player who has never played.
#include <cstdint>
#include <string>
#include <vector>

#include "catalogue/ItemData.h"

struct SaveData {
    double gold = 0;
    double coin = 0;
    int32_t avatarID = 0;
    int32_t lvl = 0;  // level index 0-49, shown as lvl + 1
    int32_t points = 0;
    std::string name;
    std::string id;
    std::vector<int32_t> qtySpins{0, 0, 0, 0};  // cases opened, by mainDB::CaseType
    int32_t enemiesDefeat = 0;
    int32_t selectedWeapon = -1;  // index in itemData, -1 for none
    std::vector<std::string> activatedPromo;
    std::vector<ItemData> itemData;
    int32_t bombsPlanted = 0;
    int32_t clicks = 0;
    int32_t goldClickLvl = 1;
    int32_t coinClickLvl = 1;
    int32_t loseStrike = 0;
    // Collections whose completion reward was paid, by collection number. Written only once one
    // is paid, so a player who never completed one keeps a file older builds read unchanged.
    std::vector<int32_t> collectionRewards;

    bool operator==(const SaveData&) const = default;
};
