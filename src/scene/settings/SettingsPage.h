#pragma once
// The settings tab page: the language switch, the sound's volume and mute-when-unfocused rows, the
// usage log and fast spins.
#include "platform/core/GameObject.h"

namespace scene {

struct SceneLinks;

platform::GameObject& BuildSettingsPage(platform::GameObject& pages, const SceneLinks& links);

}  // namespace scene
