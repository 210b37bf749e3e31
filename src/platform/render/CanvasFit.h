#pragma once
// How the 2160 x 1080 reference canvas sits in a framebuffer: one uniform scale that fits it
// whole, centred, with bars on the two spare sides. PointerInput maps the pointer the same way,
// so what is drawn at a point is what a press there hits.
#include <glm/vec2.hpp>

#include "platform/core/Rect.h"

namespace platform {

struct CanvasFit {
    float scale = 1;  // framebuffer pixels per canvas unit
    glm::vec2 margin{0, 0};  // pixels left of and below the canvas

    static CanvasFit For(glm::vec2 framebufferPixels);

    glm::vec2 ToPixels(glm::vec2 canvas) const { return canvas * scale + margin; }
    Rect ToPixels(const Rect& canvas) const;
    // The canvas's own area in pixels: what the letterbox leaves.
    Rect CanvasPixels() const;
};

}  // namespace platform
