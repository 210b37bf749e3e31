#pragma once
// A rewarded ad that pays 2000 of one currency: its reward comes before the family's common steps,
// Rewarded(id) pays it for the member's own number, and the placement registers a class-wide
// instance for the buttons that follow its state.
#include "ads/RewardedPlacement.h"
#include "platform/core/SingleInstance.h"

template <class Self, int Id, void (*Grant)()>
class FreeCurrencyPlacement : public platform::ComponentOf<Self, RewardedPlacement>,
                              public platform::SingleInstance<Self> {
public:
    static constexpr int RewardId = Id;

    void Rewarded(int id) override {
        if (id == RewardId) Grant();
    }

    void OnCreate() override {
        this->ClaimInstance();
        RewardedPlacement::OnCreate();
    }

protected:
    void HandleRewarded(int amount, const std::string& type) override {
        Grant();
        this->CommonRewardSteps(amount, type);
    }
};
