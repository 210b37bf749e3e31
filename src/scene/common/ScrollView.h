#pragma once
// Makes an object a vertical list that scrolls with the finger and the wheel: the object becomes
// the viewport (masked, and taking the pointer between entries) carrying the Scroll and a thin bar
// that shows where the view is; a new child, the content, is pinned to its top edge at full width.
#include <string>

#include "platform/core/GameObject.h"

class Scroll;

namespace scene {

Scroll& AddScrollView(platform::GameObject& viewport, std::string contentName, float contentHeight);

}  // namespace scene
