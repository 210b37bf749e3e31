#pragma once
// A loaded interstitial: a full-screen ad without a reward. It raises only the notifications of
// LoadedAd (shown, failed to show, dismissed).
#include "platform/services/LoadedAd.h"

namespace platform {

class InterstitialAd : public LoadedAd {
public:
    InterstitialAd(std::string adUnitId, std::weak_ptr<AdNetwork*> network)
        : LoadedAd(AdKind::Interstitial, std::move(adUnitId), std::move(network)) {}
};

}  // namespace platform
