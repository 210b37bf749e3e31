#pragma once
// The free-rewards panel of the item ads, on the panels layer, opened from the top bar.
namespace scene {

struct SceneContext;

void AddRewardsFeature(SceneContext& context);

}  // namespace scene
