#pragma once
// The hover text over every screen (Canvas/Tooltip): the panel that item cells' tooltips show on.
namespace scene {

struct SceneContext;

void AddTooltipFeature(SceneContext& context);

}  // namespace scene
