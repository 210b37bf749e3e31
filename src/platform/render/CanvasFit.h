#pragma once
// How the canvas (its size from the scene's CanvasSpace) sits in a framebuffer: one uniform scale
// that fits it whole, centred, with bars on the two spare sides when the window's shape lies outside
// the canvas's range. PointerInput maps the pointer the same way, so what is drawn at a point is what
// a press there hits.
#include <glm/vec2.hpp>

#include "platform/core/Rect.h"

namespace platform {

struct CanvasFit {
    float scale = 1;               // framebuffer pixels per canvas unit
    glm::vec2 margin{0, 0};        // pixels left of and below the canvas
    glm::vec2 canvas{2160, 1080};  // canvas units

    static CanvasFit For(glm::vec2 framebufferPixels, glm::vec2 canvasSize);

    glm::vec2 ToPixels(glm::vec2 canvas) const { return canvas * scale + margin; }
    Rect ToPixels(const Rect& canvas) const;
    // The canvas's own area in pixels: what the letterbox leaves.
    Rect CanvasPixels() const;
    // A pixel rectangle that spans the canvas's whole width or height (a backdrop, a bar, a shade)
    // carried on to the framebuffer's edges on every side where it meets the canvas's edge, so a
    // window of another shape than the canvas shows no bars; any other rectangle as it is.
    Rect BleedToEdges(const Rect& pixels, glm::vec2 framebufferPixels) const;
    // The clip for such a picture: widened on the sides where it lies on the canvas's edge.
    Rect WidenClip(const Rect& clip, glm::vec2 framebufferPixels) const;
};

}  // namespace platform
