#pragma once
// Layout of interface objects on the reference canvas (2160 x 1080 units, origin bottom-left, y up).
// A child's rectangle is placed inside its parent's by anchors (fractions of the parent), a size
// added to the anchored span, a pivot (fraction of its own size) and an anchored position.
#include <glm/vec2.hpp>

namespace platform {

struct Rect {
    float x = 0, y = 0, width = 0, height = 0;

    bool Contains(glm::vec2 point) const {
        return point.x >= x && point.x <= x + width && point.y >= y && point.y <= y + height;
    }
    glm::vec2 Center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    bool operator==(const Rect&) const = default;
};

struct RectLayout {
    glm::vec2 anchorMin{0.5f, 0.5f};
    glm::vec2 anchorMax{0.5f, 0.5f};
    glm::vec2 pivot{0.5f, 0.5f};
    glm::vec2 anchoredPosition{0, 0};
    glm::vec2 sizeDelta{100, 100};

    // Fill the parent entirely.
    static RectLayout Stretch() { return {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}}; }
    // A fixed size at a position relative to the parent's centre.
    static RectLayout Centered(glm::vec2 position, glm::vec2 size) {
        return {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, position, size};
    }

    // The size this layout gets inside a parent of the given size.
    glm::vec2 SizeIn(glm::vec2 parentSize) const { return parentSize * (anchorMax - anchorMin) + sizeDelta; }
    // The rectangle inside a parent rectangle, before any scale.
    Rect Place(const Rect& parent) const {
        const glm::vec2 parentSize{parent.width, parent.height};
        const glm::vec2 size = SizeIn(parentSize);
        const glm::vec2 anchorLow = glm::vec2{parent.x, parent.y} + parentSize * anchorMin;
        const glm::vec2 anchorHigh = glm::vec2{parent.x, parent.y} + parentSize * anchorMax;
        const glm::vec2 reference = anchorLow + (anchorHigh - anchorLow) * pivot + anchoredPosition;
        const glm::vec2 origin = reference - size * pivot;
        return {origin.x, origin.y, size.x, size.y};
    }
};

}  // namespace platform
