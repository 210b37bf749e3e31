#include "app/GameHost.h"

#include <chrono>

#include "app/GameStart.h"
#include "app/Identity.h"
#include "platform/core/Application.h"
#include "platform/core/Log.h"
#include "scene/GameScene.h"

namespace app {
namespace {

platform::ServicesSettings MakeServicesSettings(const RunOptions& options, const scene::GameSettings& game) {
    platform::ServicesSettings settings;
    settings.identity = Identity();
    if (!options.dataDir.empty()) settings.dataDir = options.dataDir;
    settings.resourcesDir = options.contentDir;
    settings.seed = options.seed;
    settings.headless = options.headless;
    // The simulated ad network's behaviour is a build setting; it must be known before it starts.
    settings.ads = game.ads;
    return settings;
}

}  // namespace

GameHost::GameHost(const RunOptions& options)
    : contentDir(options.contentDir),
      headless(options.headless),
      promoListAddress(options.promoListAddress),
      gameSettings(scene::ReadGameSettings(contentDir)),
      services(MakeServicesSettings(options, gameSettings)),
      scene(std::make_unique<platform::Scene>()) {
    platform::Services::Install(&services);
    if (const auto start = platform::Clock::ParseIsoUtc(options.clock)) {
        services.clock.SetFixed(*start);
        clockFixed = true;
    }
    platform::Application::ClearQuitRequest();
    platform::Log::OpenFile(services.files.DataPath(GameStart::LogName).string());
}

GameHost::~GameHost() {
    // An ad still on screen must not call back into placements that are about to go.
    services.adNetwork.DropAll();
    scene.reset();
    platform::Log::OpenFile("");
}

void GameHost::Start() {
    scene::BuildGameScene(
        *scene, services,
        {.contentDir = contentDir, .game = gameSettings, .headless = headless, .promoListAddress = promoListAddress});
    scene->Load();
}

void GameHost::Frame(double deltaSeconds) {
    if (clockFixed)
        services.clock.Advance(
            std::chrono::duration_cast<platform::Clock::Duration>(std::chrono::duration<double>(deltaSeconds)));
    scene->Frame(deltaSeconds);
    services.Update(scene->Time());
}

void GameHost::Pause(bool paused) {
    scene->Pause(paused);
    // The pause may be the last the game hears before it is killed: counted preferences go now.
    if (paused) services.prefs.Flush();
}

void GameHost::Quit() { scene->Quit(); }

}  // namespace app
