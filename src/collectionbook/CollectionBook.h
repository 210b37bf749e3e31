#pragma once
// The collection book's rules: which items of each collection the player owns, when a collection
// is complete, and its one-time reward. A reward paid is recorded in the save beside the Gold it
// paid, so the two are written together and an imported save carries its own record.
#include <cstddef>
#include <vector>

#include "catalogue/CatalogueData.h"
#include "catalogue/SaveData.h"

class PlayerData;

struct CollectionProgress {
    int collection = 0;
    // One flag per item of the collection, in catalogue order.
    std::vector<bool> owned;
    size_t ownedCount = 0;
    bool rewardPaid = false;

    size_t Total() const { return owned.size(); }
    bool Complete() const { return !owned.empty() && ownedCount == owned.size(); }
    bool CanClaim() const { return Complete() && !rewardPaid; }
};

class CollectionBook {
public:
    static constexpr double RewardGold = 500;

    // An item counts as owned while an inventory entry of its name and collection exists; cases
    // and entries of unknown items count for nothing.
    static CollectionProgress ProgressOf(const SaveData& save, const CatalogueData& catalogue, int collection);
    static std::vector<CollectionProgress> Progress(const SaveData& save, const CatalogueData& catalogue);

    // Pays RewardGold through the Gold balance and records the collection, once; false (and
    // nothing changed) when the collection is not complete or was paid before.
    static bool Claim(PlayerData& player, const CatalogueData& catalogue, int collection);
};
