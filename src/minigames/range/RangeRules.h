#pragma once
// The shooting range's numbers and its one draw that needs care: which hidden target slot the
// spawner raises next.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "minigames/RoundRewards.h"

namespace platform {
class Random;
}

namespace range {

inline constexpr double SpawnSeconds = 1.5;
inline constexpr double EscapeSeconds = 3;
inline constexpr int32_t HitsToDown = 4;
// A downed target pays 10 to 50 and 20 experience; every 15th shows the interstitial.
inline constexpr minigames::RoundReward KillReward{10, 51, 20, 15};

// Draws a slot index in [0, slot count) and draws again while that slot's target is up. With
// every slot up it draws nothing and returns nullopt: redrawing could never end.
std::optional<size_t> DrawHiddenSlot(platform::Random& random, const std::vector<bool>& visible);

}  // namespace range
