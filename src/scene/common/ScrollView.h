#pragma once
// A vertical list that scrolls with the finger and the wheel: the named object is the viewport
// (masked, and taking the pointer between entries) carrying the Scroll and a thin bar that shows
// where the view is; its child "Content" is pinned to the viewport's top edge at full width.
#include <string>

#include "platform/core/GameObject.h"

class Scroll;

namespace scene {

Scroll& AddScrollView(platform::GameObject& parent, std::string name, const platform::RectLayout& rect,
                      float contentHeight);

}  // namespace scene
