#include "inventory/DuplicateSale.h"

#include <algorithm>
#include <map>
#include <string>
#include <tuple>

#include "catalogue/BalanceFormat.h"
#include "catalogue/PlayerData.h"
#include "inventory/InventoryEngine.h"
#include "inventory/ItemAdditions.h"

namespace {

using Kind = std::tuple<std::string, int, bool>;

// Price is not part of the key, so copies with different prices still fall into one group.
Kind KindOf(const ItemData& entry) {
    return {entry.info.name, static_cast<int>(entry.info.collection), entry.info.stattrack};
}

}  // namespace

DuplicateSale FindDuplicates(const std::vector<ItemData>& entries, int selectedWeapon) {
    // The copies of each item that could go, and whether something else of it stays anyway.
    struct Group {
        std::vector<int> sellable;
        bool keepsOne = false;
    };
    std::map<Kind, Group> groups;
    for (size_t i = 0; i < entries.size(); ++i) {
        const ItemData& entry = entries[i];
        if (entry.type == mainDBTypes::ItemType::Case || entry.type == mainDBTypes::ItemType::None) continue;
        Group& group = groups[KindOf(entry)];
        const auto index = static_cast<int>(i);
        // A NaN price is not above 0 either: nothing is sold for an unknown price.
        const bool kept =
            entry.marks.locked || CarriesStickersOrCharm(entry) || index == selectedWeapon || !(entry.price > 0);
        if (kept)
            group.keepsOne = true;
        else
            group.sellable.push_back(index);
    }
    DuplicateSale sale;
    for (auto& [kind, group] : groups) {
        std::vector<int>& copies = group.sellable;
        if (!group.keepsOne && !copies.empty()) {
            // Keep the most valuable copy; max_element takes the first of equal ones.
            const auto best = std::max_element(copies.begin(), copies.end(), [&entries](int a, int b) {
                return entries[static_cast<size_t>(a)].price < entries[static_cast<size_t>(b)].price;
            });
            copies.erase(best);
        }
        sale.indices.insert(sale.indices.end(), copies.begin(), copies.end());
    }
    std::sort(sale.indices.begin(), sale.indices.end());
    for (int index : sale.indices) sale.total += entries[static_cast<size_t>(index)].price;
    return sale;
}

std::string FormatSalePrice(double price) { return FormatGold(price) + " G"; }

double SellDuplicates(const DuplicateSale& sale, InventoryEngine& inventory, PlayerData& player,
                      const std::function<void(const ItemData& sold)>& onSold) {
    double paid = 0;
    std::vector<int> sold;
    for (int index : sale.indices) {
        const ItemData* entry = inventory.GetItemData(index);
        // An entry that is gone or has been locked since the listing is neither paid for nor
        // removed.
        if (!entry || entry->marks.locked) continue;
        // One read-modify-write of the balance per item, as a single sale does.
        player.SetGold(player.Gold() + entry->price);
        paid += entry->price;
        sold.push_back(index);
        // The entry is still in the inventory at this point, with its price already paid in.
        if (onSold) onSold(*entry);
    }
    // Removal waits for the end, because taking entries out during the loop could shift the
    // indices still to come.
    inventory.DestroyContents(std::move(sold));
    return paid;
}
