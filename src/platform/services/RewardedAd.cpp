/*
 * Adds reward listeners to a loaded ad; they receive the amount and type, and are dropped together
 * with the base class's listeners.
 */
#include "platform/services/RewardedAd.h"

#include <utility>

namespace platform {

RewardedAd::RewardedAd(std::string adUnitId, std::weak_ptr<AdNetwork*> network)
    : LoadedAd(AdKind::Rewarded, std::move(adUnitId), std::move(network)) {}

void RewardedAd::DropListeners() {
    LoadedAd::DropListeners();
    OnRewarded.clear();
}

void RewardedAd::RaiseWatchedToEnd(int amount, const std::string& type) { RaiseListeners(OnRewarded, amount, type); }

}  // namespace platform
