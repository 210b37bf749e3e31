#pragma once
// The base of the item and case rewards: the family's life cycle with nothing granted on the
// rewarded notification beyond its log line; each item placement adds its grant after it.
#include "ads/RewardedPlacement.h"

class yads_rew_casino : public platform::ComponentOf<yads_rew_casino, RewardedPlacement> {
public:
    static constexpr int RewardId = 2;

    void Rewarded(int id) override;

protected:
    // Every item and case placement grants one entry.
    size_t EntriesGranted() const override { return 1; }
    void HandleRewarded(int amount, const std::string& type) override;
};
