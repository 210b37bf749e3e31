#pragma once
// The settings tab page: the language switch, the sound's volume and mute-when-unfocused rows, the
// usage log and fast spins.
#include "platform/core/GameObject.h"

namespace scene {

platform::GameObject& BuildSettingsPage(platform::GameObject& pages);

}  // namespace scene
