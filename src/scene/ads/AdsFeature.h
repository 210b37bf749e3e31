#pragma once
// The ads' screens: the offer made when a spend is refused (shown by AccountEngine) and the cover
// shown while an ad plays, which draws over everything.
namespace scene {

struct SceneContext;

void AddAdsFeature(SceneContext& context);

}  // namespace scene
