/*
 * Runs the timed tap bonus as a routine. Both Rewarded and HandleRewarded lead to StartBonus,
 * which replaces a running countdown; TimerCountdown sets the multiplier, rewrites the label each
 * second, then resets the multiplier and hides the label.
 */
#include "rewards/yads_rew_clickerBonus.h"

#include <cstdio>

#include "minigames/clicker/Clicker.h"
#include "platform/core/GameObject.h"
#include "platform/widgets/Text.h"

void yads_rew_clickerBonus::OnCreate() {
    ClaimInstance();
    RewardedPlacement::OnCreate();
}

std::string yads_rew_clickerBonus::CountdownText(int secondsLeft) {
    char text[32];
    // 119 seconds splits into 1 and 59, shown as "X5 01:59".
    std::snprintf(text, sizeof text, "X5 %02d:%02d", secondsLeft / 60, secondsLeft % 60);
    return text;
}

void yads_rew_clickerBonus::StartBonus() {
    // A running countdown is stopped without its ending, so the multiplier stays 5 throughout.
    StopRoutine(x5bonus);
    x5bonus = StartRoutine(TimerCountdown());
}

void yads_rew_clickerBonus::Rewarded(int id) {
    if (id == RewardId) StartBonus();
}

void yads_rew_clickerBonus::HandleRewarded(int amount, const std::string& type) {
    StartBonus();
    CommonRewardSteps(amount, type);
}

platform::Routine yads_rew_clickerBonus::TimerCountdown() {
    // The clicker is looked up at every step: the countdown outlives any one frame.
    int t = BonusSeconds;
    if (Clicker* clicker = Clicker::instance) {
        clicker->bonust = Multiplier;
        if (clicker->bonus) clicker->bonus->Object().SetActive(true);
    }
    while (t > 0) {
        // The label is written before each wait, so 120 shows first and 1 is the last value
        // written inside the loop.
        if (Clicker* clicker = Clicker::instance; clicker && clicker->bonus) clicker->bonus->text = CountdownText(t);
        co_await platform::WaitSeconds{1};
        --t;
    }
    // Reached when the countdown runs out, not when StartBonus stops it.
    if (Clicker* clicker = Clicker::instance) {
        if (clicker->bonus) {
            clicker->bonus->text = CountdownText(0);
            clicker->bonus->Object().SetActive(false);
        }
        clicker->bonust = 1;
    }
}
