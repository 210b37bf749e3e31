#pragma once
// The settings tab page: the language switch and the sound's volume and mute-when-unfocused rows.
#include "platform/core/GameObject.h"

namespace scene {

platform::GameObject& BuildSettingsPage(platform::GameObject& pages);

}  // namespace scene
