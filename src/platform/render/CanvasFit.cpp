#include "platform/render/CanvasFit.h"

#include <algorithm>

#include "platform/core/Scene.h"

namespace platform {

CanvasFit CanvasFit::For(glm::vec2 framebufferPixels, glm::vec2 canvasSize) {
    CanvasFit fit;
    fit.canvas = canvasSize;
    if (!(framebufferPixels.x > 0) || !(framebufferPixels.y > 0)) return fit;
    fit.scale = std::min(framebufferPixels.x / canvasSize.x, framebufferPixels.y / canvasSize.y);
    fit.margin = (framebufferPixels - canvasSize * fit.scale) * 0.5f;
    return fit;
}

Rect CanvasFit::ToPixels(const Rect& canvas) const {
    const glm::vec2 low = ToPixels(glm::vec2{canvas.x, canvas.y});
    return {low.x, low.y, canvas.width * scale, canvas.height * scale};
}

Rect CanvasFit::CanvasPixels() const { return ToPixels(Rect{0, 0, canvas.x, canvas.y}); }

namespace {

// Half a pixel of slack: rectangles computed from the same canvas edges meet it to rounding.
constexpr float Slack = 0.5f;

struct Edges {
    bool left, right, bottom, top;
};

Edges OnCanvasEdges(const Rect& pixels, const Rect& canvas) {
    return {pixels.x <= canvas.x + Slack, pixels.x + pixels.width >= canvas.x + canvas.width - Slack,
            pixels.y <= canvas.y + Slack, pixels.y + pixels.height >= canvas.y + canvas.height - Slack};
}

Rect Extend(const Rect& pixels, Edges edges, glm::vec2 framebuffer) {
    const float left = edges.left ? 0 : pixels.x;
    const float right = edges.right ? framebuffer.x : pixels.x + pixels.width;
    const float bottom = edges.bottom ? 0 : pixels.y;
    const float top = edges.top ? framebuffer.y : pixels.y + pixels.height;
    return {left, bottom, right - left, top - bottom};
}

}  // namespace

Rect CanvasFit::BleedToEdges(const Rect& pixels, glm::vec2 framebuffer) const {
    const Edges edges = OnCanvasEdges(pixels, CanvasPixels());
    // Needs two opposite sides: a picture in a corner touches only left and bottom, say, and stays
    // as it is.
    if (!(edges.left && edges.right) && !(edges.bottom && edges.top)) return pixels;
    return Extend(pixels, edges, framebuffer);
}

// One touching side is enough here; otherwise the clip would cut a bled picture off at the
// canvas's edge.
Rect CanvasFit::WidenClip(const Rect& clip, glm::vec2 framebuffer) const {
    return Extend(clip, OnCanvasEdges(clip, CanvasPixels()), framebuffer);
}

}  // namespace platform
