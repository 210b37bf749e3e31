// A language table's text through the manager, as a start or a language switch reads it. The
// services and the manager are built once and reused: building them per input would spend the
// time on folders and files, not on the table.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string_view>

#include <unistd.h>

#include "FuzzSupport.h"
#include "localization/LocalizationManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/services/Services.h"

namespace {

struct World {
    std::filesystem::path data =
        std::filesystem::temp_directory_path() / ("brasklin-fuzz-" + std::to_string(::getpid()));
    std::unique_ptr<platform::Services> services;
    platform::Scene scene;
    LocalizationManager* manager = nullptr;

    World() {
        fuzzsupport::QuietLog();
        platform::ServicesSettings settings;
        settings.dataDir = data;
        settings.resourcesDir = data;
        settings.headless = true;
        settings.offline = true;
        services = std::make_unique<platform::Services>(settings);
        platform::Services::Install(services.get());
        manager = &scene.CreateObject("Managers").AddComponent<LocalizationManager>();
        scene.Load();
    }
    ~World() {
        std::error_code error;
        std::filesystem::remove_all(data, error);
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static World world;
    const bool loaded = world.manager->UseTableText("fz_FZ", {reinterpret_cast<const char*>(data), size});
    if (loaded) fuzzsupport::Require(LocalizationManager::IsReady(), "a loaded table is ready");
    try {
        world.manager->GetLocalizedValue("Buy");
    } catch (const std::out_of_range&) {}
    return 0;
}
