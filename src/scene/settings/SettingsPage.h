#pragma once
// The settings tab page: the language switch (the one in use framed), full screen, the sound's
// volume and mute-when-unfocused rows and the usage log switch, each kept in the preference store.
#include "platform/core/GameObject.h"

namespace scene {

platform::GameObject& BuildSettingsPage(platform::GameObject& pages);

}  // namespace scene
