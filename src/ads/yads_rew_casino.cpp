/*
 * Pays coins only through Rewarded with id 2; a watched ad pays nothing here.
 */
#include "ads/yads_rew_casino.h"

void yads_rew_casino::Rewarded(int id) {
    if (id == RewardId) GrantFreeCoin();
}

void yads_rew_casino::HandleRewarded(int amount, const std::string& type) { CommonRewardSteps(amount, type); }
