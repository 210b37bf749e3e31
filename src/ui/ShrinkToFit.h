#pragma once
// Shrinks its object uniformly about its pivot while its rectangle is larger than its parent's less
// `margin` on every side, and never grows it: a dialog or card laid out for the 2160 x 1080 reference
// still shows whole on the smaller canvas of a larger interface scale. A row or page whose controls
// are anchored to both its edges names the `minimumSize` they need apart: it is laid out at least
// that large and then shrunk, so they never slide over each other; a full-canvas screen grows in the
// canvas's own shape (KeepsShape), so once shrunk it covers the canvas exactly.
#include <optional>

#include <glm/vec2.hpp>

#include "platform/core/Component.h"

class ShrinkToFit : public platform::ComponentOf<ShrinkToFit> {
public:
    enum class Growth { Free, KeepsShape };

    float margin = 20;
    glm::vec2 minimumSize{0, 0};
    Growth growth = Growth::Free;

    // The uniform scale (at most 1) at which `size` fits in `room`.
    static float ScaleFor(glm::vec2 size, glm::vec2 room);

    void OnEnable() override { Fit(); }
    void OnFrame() override { Fit(); }

private:
    void Fit();

    std::optional<glm::vec2> builtSizeDelta;  // the layout's own, before any minimum
};
