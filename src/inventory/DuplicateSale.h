#pragma once
// Selling the duplicates in one go: the copies of an item beyond the one the player keeps, each
// for its stored price in Gold, as the market's single sale pays. Copies of one item share its name,
// collection and StatTrack flag. Kept in every group: locked copies, copies wearing a sticker or a
// charm, the weapon chosen for the shooting range, and copies that cannot be sold (price 0); when
// none of those is there, the most valuable copy (the first acquired of equal ones). Cases are
// never part of it.
#include <functional>
#include <string>
#include <vector>

#include "catalogue/ItemData.h"

class InventoryEngine;
class PlayerData;

struct DuplicateSale {
    std::vector<int> indices;  // saved indices, rising
    double total = 0;

    bool operator==(const DuplicateSale&) const = default;
};

DuplicateSale FindDuplicates(const std::vector<ItemData>& entries, int selectedWeapon);

// A price as the market screen writes it (12.50 G), for the confirmation's rows and total.
std::string FormatSalePrice(double price);

// Pays each entry's stored price into Gold and removes the entries. Pays only for entries that are
// still there, telling `onSold` of each (the drop history records it as a sale); returns what was paid.
double SellDuplicates(const DuplicateSale& sale, InventoryEngine& inventory, PlayerData& player,
                      const std::function<void(const ItemData& sold)>& onSold = {});
