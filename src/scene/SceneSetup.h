#pragma once
// What the scene makes before any screen: the scene's systems, the managers with the catalogue
// loaded, the camera, the canvas with its backdrop, page area and top bar, and the calls that cross
// between features. The screens are then built from the returned context in any order.
#include "scene/GameScene.h"
#include "scene/common/SceneContext.h"

namespace scene {

SceneContext CreateSceneContext(platform::Scene& scene, platform::Services& services, const SceneSettings& settings);

}  // namespace scene
