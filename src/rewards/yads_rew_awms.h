#pragma once
// The rewarded ad that grants one of two AWM items, the rarer one seldom.
#include "rewards/NamedItemPlacement.h"

class yads_rew_awms : public NamedItemPlacement<yads_rew_awms, rewards::AwmReward> {};
