#pragma once
// The promo-code panel on the panels layer, opened from the top bar, fed by the list at the
// settings' address.
namespace scene {

struct SceneContext;

void AddPromoFeature(SceneContext& context);

}  // namespace scene
