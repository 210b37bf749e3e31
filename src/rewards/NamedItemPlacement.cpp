/*
 * Draws the number that picks a reward and turns a reward's name into an inventory entry: it finds
 * the catalogue record, creates the item from it, then opens the overview if there is one.
 */
#include "rewards/NamedItemPlacement.h"

#include <string>

#include "catalogue/mainDB.h"
#include "inventory/InventoryEngine.h"
#include "overview/ItemOverview.h"
#include "platform/core/Log.h"
#include "platform/services/Services.h"

int DrawReward() { return platform::Services::Current().random.Range(0, rewards::DrawEnd); }

std::optional<ItemData> GrantNamedItem(const rewards::NamedReward& reward) {
    const mainDB* catalogue = mainDB::instance;
    InventoryEngine* inventory = InventoryEngine::instance;
    if (!catalogue || !inventory) return std::nullopt;
    const mainDBTypes::ObjectInfo::Collection* record = nullptr;
    // The index is tested for below zero before the cast, which would turn -1 into a huge size; an
    // index out of range leaves record null and ends in the warning.
    if (reward.collection >= 0 && static_cast<size_t>(reward.collection) < catalogue->mainDB_.size())
        for (const auto& item : catalogue->mainDB_[static_cast<size_t>(reward.collection)].collection)
            if (item.name == reward.name) {
                record = &item;
                break;
            }
    if (!record) {
        platform::Log::Warning("Ad reward: the catalogue has no item " + std::string(reward.name) + " in collection " +
                               std::to_string(reward.collection));
        return std::nullopt;
    }
    const ItemData entry = inventory->CreateItem(*record, -1, {}, false, {}, 0, false);
    if (ItemOverview* overview = ItemOverview::instance) overview->OpenOverview(entry, false, "", false);
    return entry;
}
