#include "minigames/RoundRewards.h"

#include <limits>

#include "ads/yads_inter.h"
#include "catalogue/AccountEngine.h"
#include "catalogue/PlayerData.h"
#include "platform/services/Services.h"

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

int PayWonRound(const RoundReward& reward, int32_t& counter, const std::function<void(int)>& paid) {
    const int amount = platform::Services::Current().random.Range(reward.low, reward.end);
    const int32_t rounds = CountOne(counter);
    PayBothCurrencies(amount);
    if (paid) paid(amount);
    if (AccountEngine::instance) AccountEngine::instance->UpdateLvlValues(reward.experience);
    if (IsNthOccasion(rounds, reward.roundsPerInterstitial) && yads_inter::instance)
        yads_inter::instance->ShowInterstitial();
    return amount;
}

}  // namespace minigames
