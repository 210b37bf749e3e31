#pragma once
// The rewarded ad that pays 2000 Coin, behind the offer panel's Coin button.
#include "ads/FreeCurrencyPlacement.h"

class yads_rew_freecoins : public FreeCurrencyPlacement<yads_rew_freecoins, 2, &GrantFreeCoin> {};
