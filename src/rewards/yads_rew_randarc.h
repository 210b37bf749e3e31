#pragma once
// The rewarded ad that grants a random cheap Arcane item of the trading place: the offer's catalogue
// item with a freshly rolled price, a pattern by the inventory's rule and no StatTrack, shown on the
// overview. With no such offer nothing is granted.
#include "ads/yads_rew_casino.h"

class yads_rew_randarc : public platform::ComponentOf<yads_rew_randarc, yads_rew_casino> {
protected:
    void HandleRewarded(int amount, const std::string& type) override;
};
