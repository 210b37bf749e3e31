/*
 * Passes showing and withdrawing on to the ad's network through a weak link, so an ad that
 * outlives its network only logs a warning when shown.
 */
#include "platform/services/LoadedAd.h"

#include "platform/services/AdNetwork.h"

#include <utility>

namespace platform {

LoadedAd::LoadedAd(AdKind adKind, std::string unitId, std::weak_ptr<AdNetwork*> owner)
    : kind(adKind), adUnitId(std::move(unitId)), network(std::move(owner)) {}

// The ad must be owned by a shared_ptr, or shared_from_this throws std::bad_weak_ptr.
void LoadedAd::Show() {
    if (const auto link = network.lock())
        (*link)->BeginShow(shared_from_this());
    else
        Log::Warning("An ad was shown after its ad network was gone");
}

void LoadedAd::Destroy() {
    if (isDestroyed) return;
    // Set before the other steps, so a repeated or nested call returns at once.
    isDestroyed = true;
    ++epoch;
    DropListeners();
    if (const auto link = network.lock()) (*link)->Withdraw(*this);
}

void LoadedAd::DropListeners() {
    OnAdShown.clear();
    OnAdFailedToShow.clear();
    OnAdDismissed.clear();
}

}  // namespace platform
