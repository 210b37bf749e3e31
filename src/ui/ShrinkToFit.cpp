#include "ui/ShrinkToFit.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"

float ShrinkToFit::ScaleFor(glm::vec2 size, glm::vec2 room) {
    if (!(size.x > 0) || !(size.y > 0)) return 1;
    return std::clamp(std::min(room.x / size.x, room.y / size.y), 0.0f, 1.0f);
}

void ShrinkToFit::Fit() {
    platform::GameObject& object = Object();
    const platform::GameObject* parent = object.Parent();
    const platform::Scene* scene = GetScene();
    if (!scene) return;
    const platform::Rect outer = parent && parent->Parent() ? parent->LocalRect() : scene->Space().Bounds();
    const glm::vec2 parentSize{outer.width, outer.height};
    platform::RectLayout& rect = object.rect;
    if (!builtSizeDelta) builtSizeDelta = rect.sizeDelta;
    rect.sizeDelta = *builtSizeDelta;
    const glm::vec2 laidOut = rect.SizeIn(parentSize);
    if (growth == Growth::KeepsShape && laidOut.x > 0 && laidOut.y > 0) {
        const float growthFactor = std::max({1.0f, minimumSize.x / laidOut.x, minimumSize.y / laidOut.y});
        rect.sizeDelta += laidOut * (growthFactor - 1);
    } else {
        rect.sizeDelta += glm::max(minimumSize - laidOut, glm::vec2(0, 0));
    }
    const float scale = ScaleFor(rect.SizeIn(parentSize), parentSize - 2 * margin);
    if (object.localScale.x == scale && object.localScale.y == scale) return;
    object.localScale = {scale, scale, 1};
}
