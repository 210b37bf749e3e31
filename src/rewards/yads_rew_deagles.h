#pragma once
// The rewarded ad that grants one of two Desert Eagle items, the rarer one seldom.
#include "rewards/NamedItemPlacement.h"

class yads_rew_deagles : public NamedItemPlacement<yads_rew_deagles, rewards::DeagleReward> {};
