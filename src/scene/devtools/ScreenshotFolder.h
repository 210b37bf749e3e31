#pragma once
// Where the screenshot key writes: the "screenshotFolder" of content/settings.json when it names
// an absolute folder (GameSettings::screenshotFolder), else the user's pictures folder.
#include <filesystem>

#include "platform/services/Environment.h"

namespace scene {

std::filesystem::path ScreenshotFolder(const std::filesystem::path& configured,
                                       const platform::EnvironmentLookup& environment = platform::SystemEnvironment);

}  // namespace scene
