#pragma once
// The settings tab page: the language switch (the one in use framed), the interface scale, full
// screen, fast spins, the sound's volume and mute-when-unfocused rows and the usage log switch, each
// kept in the preference store.
#include "platform/core/GameObject.h"

class InterfaceScaleOption;

namespace scene {

struct SceneLinks;

platform::GameObject& BuildSettingsPage(platform::GameObject& pages, const SceneLinks& links,
                                        InterfaceScaleOption& scale);

}  // namespace scene
