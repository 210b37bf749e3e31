#pragma once
// The rewarded ad that pays 2000 Gold, behind the offer panel's Gold button.
#include "ads/FreeCurrencyPlacement.h"

class yads_rew_freegold : public FreeCurrencyPlacement<yads_rew_freegold, 3, &GrantFreeGold> {};
