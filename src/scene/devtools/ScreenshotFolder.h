#pragma once
// Where the screenshot key writes: the "screenshotFolder" of content/settings.json when it names
// an absolute folder, else the user's pictures folder.
#include <filesystem>
#include <optional>
#include <string>

#include "platform/services/Environment.h"

namespace scene {

std::filesystem::path ScreenshotFolder(const std::optional<std::string>& settingsText,
                                       const platform::EnvironmentLookup& environment = platform::SystemEnvironment);

}  // namespace scene
