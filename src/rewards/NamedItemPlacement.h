#pragma once
// A rewarded ad that grants one of two named catalogue items: after the family's common steps it
// draws the reward, adds the item to the inventory with a freshly rolled price and shows it on the
// overview. A name the catalogue lacks grants nothing and says so in the log.
#include <optional>

#include "ads/yads_rew_casino.h"
#include "catalogue/ItemData.h"
#include "rewards/NamedRewardDraw.h"

// Grants `reward` as a new inventory entry and opens the overview on it; returns the entry, or none
// when the catalogue has no such item.
std::optional<ItemData> GrantNamedItem(const rewards::NamedReward& reward);
int DrawReward();

template <class Self, const rewards::NamedRewardTable& Table>
class NamedItemPlacement : public platform::ComponentOf<Self, yads_rew_casino> {
protected:
    void HandleRewarded(int amount, const std::string& type) override {
        this->CommonRewardSteps(amount, type);
        if (std::optional<ItemData> entry = GrantNamedItem(rewards::PickNamedReward(Table, DrawReward())))
            this->ReportReward({*entry}, 0, 0);
    }
};
