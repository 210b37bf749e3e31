#pragma once
// Loads ads of one kind for a placement: each LoadAd() ends, after the network's latency, in
// exactly one OnAdLoaded or OnAdFailedToLoad, raised from AdNetwork::Update. A loader that is
// gone by then is simply not told.
#include "platform/core/Log.h"
#include "platform/services/AdNetwork.h"
#include "platform/services/InterstitialAd.h"
#include "platform/services/Listeners.h"
#include "platform/services/RewardedAd.h"

#include <memory>
#include <optional>
#include <string>

namespace platform {

template <class Ad>
class AdLoader {
public:
    explicit AdLoader(AdNetwork& owner) : network(owner.Link()) {}
    AdLoader(const AdLoader&) = delete;
    AdLoader& operator=(const AdLoader&) = delete;

    Listeners<std::shared_ptr<Ad>> OnAdLoaded;
    Listeners<const std::string&> OnAdFailedToLoad;

    void LoadAd(const AdRequest& request) {
        const auto link = network.lock();
        if (!link) {
            Log::Warning("An ad load was asked for after the ad network was gone");
            return;
        }
        (*link)->RequestLoad(request, alive,
                             [this, unitId = request.adUnitId](const std::optional<std::string>& error) {
                                 if (error)
                                     RaiseListeners(OnAdFailedToLoad, *error);
                                 else
                                     RaiseListeners(OnAdLoaded, std::make_shared<Ad>(unitId, network));
                             });
    }

private:
    std::weak_ptr<AdNetwork*> network;
    std::shared_ptr<const int> alive = std::make_shared<const int>(0);
};

using InterstitialAdLoader = AdLoader<InterstitialAd>;
using RewardedAdLoader = AdLoader<RewardedAd>;

}  // namespace platform
