#include "scene/GameScene.h"

#include "platform/core/Scene.h"
#include "platform/services/Services.h"

namespace scene {

void BuildGameScene(platform::Scene& scene, platform::Services& services, const SceneSettings& settings) {
    (void)services;
    (void)settings;
    platform::GameObject& canvas = scene.CreateObject("Canvas");
    canvas.rect = platform::RectLayout::Stretch();
}

}  // namespace scene
