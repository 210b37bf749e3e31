#pragma once
// The canvas's frame: a top bar, the page area, a tab bar at the bottom. Every page fills the
// rectangle between the two bars.
#include "platform/core/Rect.h"

namespace scene {

inline constexpr float TopBarHeight = 120;
inline constexpr float TabBarHeight = 130;

inline platform::RectLayout PageArea() {
    platform::RectLayout rect = platform::RectLayout::Stretch();
    rect.sizeDelta = {0, -(TopBarHeight + TabBarHeight)};
    rect.anchoredPosition = {0, (TabBarHeight - TopBarHeight) / 2};
    return rect;
}

}  // namespace scene
