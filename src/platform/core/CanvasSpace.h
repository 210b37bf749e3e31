#pragma once
// The canvas the interface is laid out on, in interface units: the 2160 x 1080 reference shrunk by
// the interface scale (so everything on it draws larger), then lengthened on its short side to the
// screen's shape, between 5:4 and 2:1, so the pages fill the window instead of floating between bars.
// A scale that would leave the canvas smaller than the layouts are built for is limited.
#include <glm/vec2.hpp>

#include "platform/core/Rect.h"

namespace platform {

class CanvasSpace {
public:
    static constexpr glm::vec2 Reference{2160, 1080};
    // Every layout fits this much; a larger scale would push controls off the screen.
    static constexpr glm::vec2 Smallest{1440, 810};
    static constexpr float WidestShape = 2.0f;
    static constexpr float NarrowestShape = 1.25f;

    // Screen pixels (origin bottom-left); a size without area is ignored.
    void SetScreen(glm::vec2 pixels);
    glm::vec2 Screen() const { return screen; }
    // The scale asked for; the one in force is at most LargestScale(Screen()).
    void SetScale(float requested);
    float ScaleInForce() const;
    // The largest scale at which a screen of this size still holds the smallest canvas.
    static float LargestScale(glm::vec2 screenPixels);

    glm::vec2 Size() const { return size; }
    Rect Bounds() const { return {0, 0, size.x, size.y}; }
    // Screen pixels per canvas unit, and the pixels left of and below the canvas when the screen's
    // shape lies outside the canvas's range (the canvas is fitted whole and centred).
    float PixelsPerUnit() const;
    glm::vec2 Margin() const;

private:
    void Recompute();

    glm::vec2 screen = Reference;
    float requested = 1;
    glm::vec2 size = Reference;
};

}  // namespace platform
