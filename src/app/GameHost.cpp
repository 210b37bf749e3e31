#include "app/GameHost.h"

#include <chrono>

#include "ads/AdNetworkConfig.h"
#include "app/GameStart.h"
#include "app/Identity.h"
#include "platform/core/Application.h"
#include "platform/core/Log.h"
#include "scene/GameScene.h"

namespace app {
namespace {

platform::ServicesSettings MakeServicesSettings(const RunOptions& options, const std::filesystem::path& contentDir) {
    platform::ServicesSettings settings;
    settings.identity = Identity();
    if (!options.dataDir.empty()) settings.dataDir = options.dataDir;
    settings.resourcesDir = contentDir;
    settings.seed = options.seed;
    settings.headless = options.headless;
    // The simulated ad network's behaviour is a build setting; it must be known before it starts.
    if (auto text = platform::Files::ReadFile(contentDir / "settings.json"))
        settings.ads = AdNetworkConfig::Parse(*text);
    return settings;
}

}  // namespace

std::filesystem::path ContentDirNextTo(const std::filesystem::path& programFolder) {
    // A copy unpacked in one folder keeps content/ beside the program; an installed one (bin/ and
    // share/) keeps it in share/brasklin-sim; a build tree uses the source folder's.
    const std::filesystem::path candidates[] = {programFolder / "content",
                                                programFolder.parent_path() / "share" / "brasklin-sim" / "content"};
    for (const std::filesystem::path& candidate : candidates) {
        std::error_code error;
        if (std::filesystem::is_directory(candidate, error)) return candidate;
        // A folder that cannot be examined (no permission, a symlink loop) is not a reason to
        // stop: another place, or the build's own content folder, may well serve.
        if (error && error != std::errc::no_such_file_or_directory)
            platform::Log::Error("Cannot examine " + candidate.string() + ": " + error.message());
    }
    return BRASKLIN_CONTENT_DIR;
}

std::filesystem::path DefaultContentDir() {
    std::error_code error;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::filesystem::path(BRASKLIN_CONTENT_DIR) : ContentDirNextTo(program.parent_path());
}

GameHost::GameHost(const RunOptions& options)
    : contentDir(options.contentDir.empty() ? DefaultContentDir() : std::filesystem::path(options.contentDir)),
      headless(options.headless),
      promoListAddress(options.promoListAddress),
      services(MakeServicesSettings(options, contentDir)),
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
    scene::BuildGameScene(*scene, services, {contentDir, headless, promoListAddress});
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
