#pragma once
// The settings tab page; its rows carry their own handlers (language, sound), so there is nothing
// else to wire.
namespace scene {

struct SceneContext;

void AddSettingsFeature(SceneContext& context);

}  // namespace scene
