#include "platform/core/CanvasSpace.h"

#include <algorithm>

namespace platform {

namespace {

float ShapeOf(glm::vec2 screen) {
    return std::clamp(screen.x / screen.y, CanvasSpace::NarrowestShape, CanvasSpace::WidestShape);
}

}  // namespace

void CanvasSpace::SetScreen(glm::vec2 pixels) {
    if (!(pixels.x > 0) || !(pixels.y > 0) || pixels == screen) return;
    screen = pixels;
    Recompute();
}

void CanvasSpace::SetScale(float value) {
    if (!(value > 0) || value == requested) return;
    requested = value;
    Recompute();
}

float CanvasSpace::LargestScale(glm::vec2 screenPixels) {
    if (!(screenPixels.x > 0) || !(screenPixels.y > 0)) return 1;
    // The width is the reference's over the scale; the height that over the shape.
    const float byWidth = Reference.x / Smallest.x;
    const float byHeight = Reference.x / (Smallest.y * ShapeOf(screenPixels));
    return std::max(1.0f, std::min(byWidth, byHeight));
}

float CanvasSpace::ScaleInForce() const { return std::min(requested, LargestScale(screen)); }

void CanvasSpace::Recompute() {
    const float width = Reference.x / ScaleInForce();
    size = {width, width / ShapeOf(screen)};
}

float CanvasSpace::PixelsPerUnit() const { return std::min(screen.x / size.x, screen.y / size.y); }

glm::vec2 CanvasSpace::Margin() const { return (screen - size * PixelsPerUnit()) * 0.5f; }

}  // namespace platform
