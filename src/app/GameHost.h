#pragma once
// One running game: its services and its scene, built and loaded, advanced frame by frame. The
// headless runner and the desktop loop both drive a GameHost; only how frames are paced and drawn
// differs.
#include <filesystem>
#include <memory>

#include "app/RunOptions.h"
#include "platform/core/Scene.h"
#include "platform/services/Services.h"
#include "scene/common/GameSettings.h"

namespace app {

class GameHost {
public:
    // options.contentDir is the content folder chosen at start (FindContentFolder).
    explicit GameHost(const RunOptions& options);
    GameHost(const GameHost&) = delete;
    GameHost& operator=(const GameHost&) = delete;
    ~GameHost();

    // Builds the scene and runs its creation hooks.
    void Start();
    void Frame(double deltaSeconds);
    void Pause(bool paused);
    void Quit();

    platform::Scene& GetScene() { return *scene; }
    platform::Services& GetServices() { return services; }
    const std::filesystem::path& ContentDir() const { return contentDir; }

    static constexpr double HeadlessFrameSeconds = 1.0 / 60;

private:
    std::filesystem::path contentDir;
    bool headless;
    std::string promoListAddress;
    bool clockFixed = false;
    scene::GameSettings gameSettings;
    platform::Services services;
    std::unique_ptr<platform::Scene> scene;
};

}  // namespace app
