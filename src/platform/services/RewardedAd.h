#pragma once
// A loaded rewarded ad: raises OnRewarded (the network's amount and type) only when watched to
// the end, just before OnAdDismissed; closing it early grants nothing.
#include "platform/services/LoadedAd.h"

namespace platform {

class RewardedAd : public LoadedAd {
public:
    RewardedAd(std::string adUnitId, std::weak_ptr<AdNetwork*> network);

    Listeners<int, const std::string&> OnRewarded;

protected:
    void DropListeners() override;

private:
    void RaiseWatchedToEnd(int amount, const std::string& type) override;
};

}  // namespace platform
