#pragma once
// The item overview screen, wired to ItemOverview.
namespace scene {

struct SceneContext;

void AddOverviewFeature(SceneContext& context);

}  // namespace scene
