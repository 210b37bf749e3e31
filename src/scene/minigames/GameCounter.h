#pragma once
// A running game's lifetime counter in the mini-game frame's header, right-aligned before the
// close control: "Enemies defeated: 15", "Bombs planted: 7".
#include "platform/core/GameObject.h"

namespace platform {
class Text;
}

namespace scene {

// Named "Counter" under the screen.
platform::Text& AddGameCounter(platform::GameObject& screen);

}  // namespace scene
