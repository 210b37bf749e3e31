#include "platform/render/CanvasFit.h"

#include <algorithm>

#include "platform/core/Scene.h"

namespace platform {

CanvasFit CanvasFit::For(glm::vec2 framebufferPixels) {
    const glm::vec2 canvas{Scene::CanvasWidth, Scene::CanvasHeight};
    CanvasFit fit;
    if (!(framebufferPixels.x > 0) || !(framebufferPixels.y > 0)) return fit;
    fit.scale = std::min(framebufferPixels.x / canvas.x, framebufferPixels.y / canvas.y);
    fit.margin = (framebufferPixels - canvas * fit.scale) * 0.5f;
    return fit;
}

Rect CanvasFit::ToPixels(const Rect& canvas) const {
    const glm::vec2 low = ToPixels(glm::vec2{canvas.x, canvas.y});
    return {low.x, low.y, canvas.width * scale, canvas.height * scale};
}

Rect CanvasFit::CanvasPixels() const { return ToPixels(Rect{0, 0, Scene::CanvasWidth, Scene::CanvasHeight}); }

}  // namespace platform
