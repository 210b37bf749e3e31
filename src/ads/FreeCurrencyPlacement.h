#pragma once
// A rewarded ad that pays 2000 of one currency: its reward comes before the family's common steps,
// Rewarded(id) pays it for the member's own number, and the placement registers a class-wide
// instance for the buttons that follow its state.
#include "ads/RewardedPlacement.h"

template <class Self, int Id, void (*Grant)()>
class FreeCurrencyPlacement : public platform::ComponentOf<Self, RewardedPlacement> {
public:
    static inline Self* instance = nullptr;
    static constexpr int RewardId = Id;

    void Rewarded(int id) override {
        if (id == RewardId) Grant();
    }

    void OnCreate() override {
        instance = static_cast<Self*>(this);
        RewardedPlacement::OnCreate();
    }
    void OnDestroy() override {
        if (instance == this) instance = nullptr;
    }

protected:
    void HandleRewarded(int amount, const std::string& type) override {
        Grant();
        this->CommonRewardSteps(amount, type);
        this->ReportReward({}, Grant == &GrantFreeGold ? FreeAdAmount : 0, Grant == &GrantFreeCoin ? FreeAdAmount : 0);
    }
};
