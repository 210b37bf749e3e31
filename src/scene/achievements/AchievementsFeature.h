#pragma once
// The achievements: their tracker beside the drop history, the screen that lists them and its
// control on the account page's progress card, under the collection book and the statistics.
namespace scene {

struct SceneContext;

// After the account page (whose notice announces a reached achievement).
void AddAchievementsFeature(SceneContext& context);

}  // namespace scene
