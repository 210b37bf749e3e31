#pragma once
// The drop's overview offers selling the drop and opening another copy after every single case
// opening: part of the scene's composition root, since the controls reach the case screen, the
// inventory, the market's purchase panel and the drop history at once.
#include "scene/common/SceneContext.h"

namespace scene {

// After the overview, the case screen, the inventory and the shop are built.
void LinkDropActions(SceneContext& context);

}  // namespace scene
