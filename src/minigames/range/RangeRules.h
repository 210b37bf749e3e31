#pragma once
// The shooting range's numbers and its one draw that needs care: which hidden target slot the
// spawner raises next.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

namespace platform {
class Random;
}

namespace range {

inline constexpr double SpawnSeconds = 1.5;
inline constexpr double EscapeSeconds = 3;
inline constexpr int32_t HitsToDown = 4;
// A downed target pays a draw in [RewardLow, RewardEnd): 10 to 50.
inline constexpr int RewardLow = 10;
inline constexpr int RewardEnd = 51;
inline constexpr int KillExperience = 20;
inline constexpr int32_t KillsPerInterstitial = 15;

// Draws a slot index in [0, slot count) and draws again while that slot's target is up. With
// every slot up it draws nothing and returns nullopt: redrawing could never end.
std::optional<size_t> DrawHiddenSlot(platform::Random& random, const std::vector<bool>& visible);

}  // namespace range
