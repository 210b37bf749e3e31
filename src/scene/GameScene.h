#pragma once
// Builds the game's whole scene in code: every page, panel and list-cell template, the wiring of
// each component's scene references and each control's handler. The desktop build and the headless
// runner build the very same scene.
#include <filesystem>
#include <string>

#include "scene/common/GameSettings.h"

namespace platform {
class Scene;
struct Services;
}  // namespace platform

namespace scene {

struct SceneSettings {
    std::filesystem::path contentDir;
    // content/settings.json, read once at start (ReadGameSettings).
    GameSettings game;
    bool headless = false;
    // Replaces the promo-code list address of content/settings.json when not empty.
    std::string promoListAddress;
};

void BuildGameScene(platform::Scene& scene, platform::Services& services, const SceneSettings& settings);

}  // namespace scene
