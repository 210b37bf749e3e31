#pragma once
// An item ad's watch control reads "Loading..." until its placement has an ad; it also looks
// disabled then, as the offer panel's do. It still takes a press (which only logs without an ad).
class RewardedPlacement;

namespace platform {
class Button;
}

namespace scene {

void DimUntilAdReady(platform::Button& watch, const RewardedPlacement& placement);

}  // namespace scene
