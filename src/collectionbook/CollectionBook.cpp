/*
 * Progress is worked out afresh from the save on every call, by matching inventory entries to
 * catalogue items by name. Claim decides through the same ProgressOf that fills the book, so a
 * collection reported as claimable is one that Claim will pay.
 */
#include "collectionbook/CollectionBook.h"

#include <algorithm>

#include "catalogue/PlayerData.h"

namespace {

bool WasPaid(const SaveData& save, int collection) {
    return std::find(save.collectionRewards.begin(), save.collectionRewards.end(), collection) !=
           save.collectionRewards.end();
}

}  // namespace

CollectionProgress CollectionBook::ProgressOf(const SaveData& save, const CatalogueData& catalogue, int collection) {
    CollectionProgress progress;
    progress.collection = collection;
    progress.rewardPaid = WasPaid(save, collection);
    const auto* info = catalogue.CollectionAt(collection);
    // An index outside the catalogue leaves owned empty, and Complete() rejects an empty list, so
    // Claim cannot pay for it.
    if (!info) return progress;
    const auto& items = info->collection;
    progress.owned.assign(items.size(), false);
    for (const ItemData& entry : save.itemData) {
        if (entry.type == mainDBTypes::ItemType::Case || int(entry.info.collection) != collection) continue;
        const auto item = std::find_if(items.begin(), items.end(),
                                       [&](const auto& candidate) { return candidate.name == entry.info.name; });
        if (item == items.end()) continue;
        const size_t position = size_t(item - items.begin());
        // Duplicates count once. Without this check, three copies of one item would make a
        // three-item collection look complete.
        if (!progress.owned[position]) {
            progress.owned[position] = true;
            ++progress.ownedCount;
        }
    }
    return progress;
}

std::vector<CollectionProgress> CollectionBook::Progress(const SaveData& save, const CatalogueData& catalogue) {
    std::vector<CollectionProgress> book;
    book.reserve(catalogue.mainDB_.size());
    for (size_t i = 0; i < catalogue.mainDB_.size(); ++i) book.push_back(ProgressOf(save, catalogue, int(i)));
    return book;
}

bool CollectionBook::Claim(PlayerData& player, const CatalogueData& catalogue, int collection) {
    if (!ProgressOf(player.saveData, catalogue, collection).CanClaim()) return false;
    // WasPaid finds this entry on the next call, which is what makes the reward one-time.
    player.saveData.collectionRewards.push_back(collection);
    player.SetGold(player.Gold() + RewardGold);
    return true;
}
