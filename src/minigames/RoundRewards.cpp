/*
 * Counts occasions without overflow, picks out every n-th one and pays a reward into both
 * balances.
 */
#include "minigames/RoundRewards.h"

#include <limits>

#include "catalogue/PlayerData.h"

namespace minigames {

int32_t CountOne(int32_t& counter) {
    if (counter < std::numeric_limits<int32_t>::max()) ++counter;
    return counter;
}

// Testing `every` first keeps the remainder from dividing by zero; with 7, counts 7 and 14
// qualify.
bool IsNthOccasion(int32_t count, int32_t every) { return every > 0 && count > 0 && count % every == 0; }

void PayBothCurrencies(int amount) {
    PlayerData& player = *PlayerData::instance;
    player.SetGold(player.Gold() + amount);
    player.SetCoin(player.Coin() + amount);
}

}  // namespace minigames
