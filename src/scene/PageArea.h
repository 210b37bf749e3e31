#pragma once
// The rectangle every page fills: the canvas between the top bar and the tab bar.
#include "platform/core/Rect.h"
#include "scene/ScenePages.h"

namespace scene {

inline platform::RectLayout PageArea() {
    platform::RectLayout rect = platform::RectLayout::Stretch();
    rect.sizeDelta = {0, -(TopBarHeight + TabBarHeight)};
    rect.anchoredPosition = {0, (TabBarHeight - TopBarHeight) / 2};
    return rect;
}

}  // namespace scene
