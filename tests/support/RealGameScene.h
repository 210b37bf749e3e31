#pragma once
// The game's real scene, built headless on a fresh data folder with the seeded services, loaded and
// one frame on; and a way to tap controls by path as a player (or a scenario) would.
#include <stdexcept>
#include <string>

#include "platform/core/Scene.h"
#include "platform/services/Services.h"
#include "platform/widgets/PointerInput.h"
#include "scene/GameScene.h"
#include "support/TempDir.h"

namespace testsupport {

class RealGameScene {
public:
    RealGameScene() {
        platform::Services::Install(&services);
        scene::BuildGameScene(scene, services,
                              {.contentDir = BRASKLIN_CONTENT_DIR,
                               .game = scene::ReadGameSettings(BRASKLIN_CONTENT_DIR),
                               .headless = true,
                               .promoListAddress = {}});
        scene.Load();
        Frames();
    }

    void Frames(int count = 1) {
        for (int i = 0; i < count; ++i) scene.Frame(1.0 / 60);
    }
    platform::PointerInput& Input() { return *scene.GetSystem<platform::PointerInput>(); }
    // Taps the object at `path` and runs a frame; throws when nothing there takes the tap.
    void Tap(const std::string& path) {
        platform::GameObject* object = scene.Find(path);
        if (!object) throw std::runtime_error("nothing at " + path);
        if (const platform::InputResult result = Input().TapObject(*object); !result)
            throw std::runtime_error("tap on " + path + " failed: " + result.reason);
        Frames();
    }
    void PressKey(const std::string& key) {
        Input().QueueKey(key);
        Frames();
    }

    TempDir dir;
    platform::Services services{[this] {
        platform::ServicesSettings settings;
        settings.dataDir = dir.Path();
        settings.resourcesDir = BRASKLIN_CONTENT_DIR;
        settings.seed = 3;
        settings.headless = true;
        return settings;
    }()};
    platform::Scene scene;
};

}  // namespace testsupport
