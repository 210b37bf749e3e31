#pragma once
// Rectangle helpers for framebuffer pixels, shared by the renderer's clipping and the 3D pass's
// viewports so both land on the same pixel edges.
#include <algorithm>
#include <cmath>

#include "platform/core/Rect.h"

namespace platform::PixelRect {

inline Rect Intersect(const Rect& a, const Rect& b) {
    const float left = std::max(a.x, b.x), bottom = std::max(a.y, b.y);
    const float right = std::min(a.x + a.width, b.x + b.width), top = std::min(a.y + a.height, b.y + b.height);
    return {left, bottom, std::max(0.0f, right - left), std::max(0.0f, top - bottom)};
}

// Scissor works in whole pixels; edges go to the nearest pixel boundary, as the quads' edges do.
inline Rect Snap(const Rect& rect) {
    const float left = std::round(rect.x), bottom = std::round(rect.y);
    return {left, bottom, std::round(rect.x + rect.width) - left, std::round(rect.y + rect.height) - bottom};
}

inline bool IsEmpty(const Rect& rect) { return !(rect.width > 0) || !(rect.height > 0); }

}  // namespace platform::PixelRect
