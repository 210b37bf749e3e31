#pragma once
// The real game in a window of its own for benchmarks: services on a data folder, the whole scene
// built and loaded, the game's render passes, art loaded as asked. Frames are run and drawn by the caller, so the first
// one can be timed. The scene goes before the services it uses, and the services uninstall
// themselves.
#include <epoxy/gl.h>

#include <filesystem>

#include "app/GamePicture.h"
#include "platform/core/Scene.h"
#include "platform/render/Renderer.h"
#include "platform/render/Window.h"
#include "platform/services/Services.h"
#include "scene/GameScene.h"

namespace bench {

inline platform::ServicesSettings GameServices(const std::filesystem::path& dataDir) {
    platform::ServicesSettings settings;
    settings.dataDir = dataDir;
    settings.resourcesDir = BRASKLIN_CONTENT_DIR;
    settings.seed = 1;
    return settings;
}

struct RunningGame {
    // The desktop window loads art in the background; Immediate makes each picture as it is drawn.
    explicit RunningGame(const std::filesystem::path& dataDir,
                         platform::AssetLoading loading = platform::AssetLoading::Immediate)
        : services(GameServices(dataDir)) {
        renderer.SetArtLoading(loading);
        platform::Services::Install(&services);
        scene::BuildGameScene(scene, services,
                              {.contentDir = BRASKLIN_CONTENT_DIR,
                               .game = scene::ReadGameSettings(BRASKLIN_CONTENT_DIR),
                               .headless = false,
                               .promoListAddress = {}});
        scene.Load();
        app::AddGamePasses(renderer);
        renderer.WarmUp();
    }
    void Draw() {
        renderer.Draw(scene, window.DrawableSize());
        window.Swap();
        glFinish();
    }
    // One frame of the game, run and drawn, as the desktop loop does it.
    void Frame() {
        scene.Frame(1.0 / 60);
        Draw();
    }

    platform::Window window;
    platform::Services services;
    platform::Scene scene;
    // Last: its workers stop while the scene's picture providers are still there.
    platform::Renderer renderer;
};

}  // namespace bench
