#pragma once
// What a won round of the shooting range or the bomb code leaves behind: a drawn whole amount
// added to both balances, a lifetime counter in the save one higher, experience, and on every n-th
// round the general interstitial. The two games differ only in the numbers of their RoundReward.
#include <cstdint>
#include <functional>

namespace minigames {

// Adds one to a lifetime counter; a counter already at the largest 32-bit value stays there
// instead of wrapping to a negative count.
int32_t CountOne(int32_t& counter);

// Whether `count` is a positive multiple of `every` (the 15th, 30th ... kill).
bool IsNthOccasion(int32_t count, int32_t every);

// Adds `amount` to Gold, then the same amount to Coin, each through its property so every balance
// display hears of it.
void PayBothCurrencies(int amount);

struct RoundReward {
    // The amount is a draw in [low, end).
    int low;
    int end;
    int experience;
    int32_t roundsPerInterstitial;
};

// Pays a won round as above, counting it in `counter`; `paid` hears the amount after the balances
// changed and before the experience (the drop history's line). Returns the amount.
int PayWonRound(const RoundReward& reward, int32_t& counter, const std::function<void(int)>& paid);

}  // namespace minigames
