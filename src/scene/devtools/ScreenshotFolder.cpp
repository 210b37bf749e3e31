#include "scene/devtools/ScreenshotFolder.h"

#include <nlohmann/json.hpp>

#include "platform/core/Log.h"
#include "platform/services/UserFolders.h"

namespace scene {

std::filesystem::path ScreenshotFolder(const std::optional<std::string>& settingsText,
                                       const platform::EnvironmentLookup& environment) {
    if (settingsText) {
        const nlohmann::json root = nlohmann::json::parse(*settingsText, nullptr, false);
        const auto found = root.is_object() ? root.find("screenshotFolder") : root.end();
        if (root.is_object() && found != root.end()) {
            const std::filesystem::path folder = found->is_string() ? found->get<std::string>() : "";
            // A relative folder would depend on where the game was started from.
            if (folder.is_absolute()) return folder;
            platform::Log::Warning(
                "settings.json: screenshotFolder must be an absolute folder; using the pictures folder");
        }
    }
    return platform::PicturesFolder(environment);
}

}  // namespace scene
