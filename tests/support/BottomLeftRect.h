#pragma once
// The rectangle the engine tests place their widgets with: measured from the parent's bottom-left
// corner, so a test reads its positions as the screen's pixels.
#include "platform/core/Rect.h"

namespace testsupport {

inline platform::RectLayout BottomLeftRect(float x, float y, float width, float height) {
    platform::RectLayout layout;
    layout.anchorMin = {0, 0};
    layout.anchorMax = {0, 0};
    layout.pivot = {0, 0};
    layout.anchoredPosition = {x, y};
    layout.sizeDelta = {width, height};
    return layout;
}

}  // namespace testsupport
