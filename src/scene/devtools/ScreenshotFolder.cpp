#include "scene/devtools/ScreenshotFolder.h"

#include "platform/services/UserFolders.h"

namespace scene {

std::filesystem::path ScreenshotFolder(const std::filesystem::path& configured,
                                       const platform::EnvironmentLookup& environment) {
    return configured.empty() ? platform::PicturesFolder(environment) : configured;
}

}  // namespace scene
