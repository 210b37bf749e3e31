// StoreEngine: the trading place, built once per run in a shuffled order, and its entries' way
// onto the market screen.
#include "ads/yads_inter.h"
#include "catalogue/mainDB.h"
#include "market/InitMarket.h"
#include "market/PrefCounter.h"
#include "market/StoreEngine.h"
#include "market/TradingPlace.h"
#include "platform/core/GameObject.h"
#include "platform/services/Services.h"

namespace {

// Shared with the inventory's action panel, which counts its openings under the same key.
constexpr const char* OpeningsKey = "countclick";
constexpr int InterstitialEveryOpening = 10;

}  // namespace

void StoreEngine::CreateTradingPlaceOffers() {
    if (!mainDB::instance) return;
    allItems = ListTradingPlace(*mainDB::instance);
    ShuffleTradingPlace(allItems, platform::Services::Current().random);
    viewItems = allItems;
    if (InitMarket* grid = scroll ? scroll->GetComponent<InitMarket>() : nullptr)
        grid->Init(static_cast<int>(viewItems.size()));
}

void StoreEngine::OpenMarketFromTrading(const ItemInfo& info) {
    // A copy first: `info` may be an entry of viewItems, which the market screen does not change,
    // but the caller's reference need not outlive this call.
    const ItemInfo shown = info;
    if (!OpenMarket(&shown)) return;
    info_ = shown;
    hasTradingItem = true;
    ShowSellControls(false);
    const int count = CountUp(platform::Services::Current().prefs, OpeningsKey, countclick);
    if (IsInterstitialDue(count, InterstitialEveryOpening) && yads_inter::instance)
        yads_inter::instance->ShowInterstitial();
}
