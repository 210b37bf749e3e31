#pragma once
// What a won round of the shooting range or the bomb code leaves behind: the same whole amount
// added to both balances, a lifetime counter in the save one higher, and whether that count is one
// of the occasions that show the general interstitial.
#include <cstdint>

namespace minigames {

// Adds one to a lifetime counter; a counter already at the largest 32-bit value stays there
// instead of wrapping to a negative count.
int32_t CountOne(int32_t& counter);

// Whether `count` is a positive multiple of `every` (the 15th, 30th ... kill).
bool IsNthOccasion(int32_t count, int32_t every);

// Adds `amount` to Gold, then the same amount to Coin, each through its property so every balance
// display hears of it.
void PayBothCurrencies(int amount);

}  // namespace minigames
