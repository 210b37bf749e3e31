#pragma once
// The developer's aids on the canvas: the screenshot key.
namespace scene {

struct SceneContext;

void AddDevToolsFeature(SceneContext& context);

}  // namespace scene
