#pragma once
// The rewarded ad on the clicker screen: when watched to the end, every tap earns five times as much
// for two minutes, with the time left counting down on the clicker's bonus label. A new reward
// while a bonus runs starts the two minutes again; bonuses never add up. Kept in memory only.
#include <string>

#include "ads/RewardedPlacement.h"
#include "platform/core/SingleInstance.h"

class yads_rew_clickerBonus : public platform::ComponentOf<yads_rew_clickerBonus, RewardedPlacement>,
                              public platform::SingleInstance<yads_rew_clickerBonus> {
public:
    static constexpr int RewardId = 1;
    static constexpr int BonusSeconds = 120;
    static constexpr int Multiplier = 5;

    void StartBonus();
    void Rewarded(int id) override;
    bool IsBonusRunning() const { return IsRoutineRunning(x5bonus); }

    // "X5 02:00" for 120 seconds left.
    static std::string CountdownText(int secondsLeft);

    void OnCreate() override;

protected:
    void HandleRewarded(int amount, const std::string& type) override;

private:
    platform::Routine TimerCountdown();

    platform::RoutineHandle x5bonus;
};
