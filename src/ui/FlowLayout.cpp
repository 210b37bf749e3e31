/*
 * Collects the children that take room, lets FlowPositions work out their offsets, then writes
 * these back as anchored positions. `placed` and `sizes` grow together, so one index fits both.
 */
#include "ui/FlowLayout.h"

#include <algorithm>

#include "platform/core/GameObject.h"

std::vector<glm::vec2> FlowPositions(const std::vector<glm::vec2>& sizes, float width, glm::vec2 spacing) {
    std::vector<glm::vec2> positions;
    positions.reserve(sizes.size());
    glm::vec2 at{0, 0};
    float lineHeight = 0;
    for (const glm::vec2& size : sizes) {
        // A box wider than the line still gets a line of its own rather than none.
        if (at.x > 0 && at.x + size.x > width) {
            at = {0, at.y + lineHeight + spacing.y};
            lineHeight = 0;
        }
        positions.push_back(at);
        at.x += size.x + spacing.x;
        lineHeight = std::max(lineHeight, size.y);
    }
    return positions;
}

void FlowLayout::Arrange() {
    platform::GameObject& self = Object();
    std::vector<platform::GameObject*> placed;
    std::vector<glm::vec2> sizes;
    for (size_t i = 0; i < self.ChildCount(); ++i) {
        platform::GameObject* child = self.Child(i);
        if (child->IsPendingDestroy() || !child->IsActiveSelf()) continue;
        placed.push_back(child);
        sizes.push_back(child->rect.sizeDelta);
    }
    const std::vector<glm::vec2> positions = FlowPositions(sizes, self.LocalRect().width, spacing);
    for (size_t i = 0; i < placed.size(); ++i) {
        platform::RectLayout& rect = placed[i]->rect;
        rect.anchorMin = rect.anchorMax = rect.pivot = {0, 1};
        // Offsets count downwards while anchored y grows upwards, hence the minus.
        rect.anchoredPosition = {positions[i].x, -positions[i].y};
    }
}
