/*
 * Picks one Arcane offer at random, creates a new inventory item from its catalogue info, shows it
 * and reports it as the reward. The shared reward steps run first, so they happen even when no
 * engine or offer is found.
 */
#include "rewards/yads_rew_randarc.h"

#include "inventory/InventoryEngine.h"
#include "market/StoreEngine.h"
#include "overview/ItemOverview.h"
#include "platform/core/Log.h"
#include "platform/services/Services.h"
#include "rewards/CheapArcane.h"

void yads_rew_randarc::HandleRewarded(int amount, const std::string& type) {
    CommonRewardSteps(amount, type);
    StoreEngine* store = StoreEngine::instance;
    InventoryEngine* inventory = InventoryEngine::instance;
    if (!store || !inventory) return;
    const std::vector<const StoreItem*> offers = rewards::CheapArcaneOffers(store->allItems);
    if (offers.empty()) {
        platform::Log::Warning("Ad reward: the trading place has no Arcane offer at 5000 or less");
        return;
    }
    // The empty list was turned away above, so the range holds at least one index; with 4 offers
    // the bounds are 0 and 4.
    const int pick = platform::Services::Current().random.Range(0, static_cast<int>(offers.size()));
    const ItemData& entry = inventory->CreateItem(offers[static_cast<size_t>(pick)]->info, -1, {}, false, {}, 0, false);
    if (ItemOverview* overview = ItemOverview::instance) overview->OpenOverview(entry, false, "", false);
    ReportReward({entry}, 0, 0);
}
