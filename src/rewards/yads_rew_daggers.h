#pragma once
// The rewarded ad that grants one of two dual daggers items, the rarer one seldom.
#include "rewards/NamedItemPlacement.h"

class yads_rew_daggers : public NamedItemPlacement<yads_rew_daggers, rewards::DaggerReward> {};
