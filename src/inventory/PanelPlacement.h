#pragma once
// Where the action panel opens next to the finger: to its right when the screen leaves room for the
// panel's 500 reference units there, else to its left. Positions are relative to the screen's centre
// in reference units (a 2160-unit-wide layout scaled to the screen).
#include <glm/vec2.hpp>

struct PanelPlacement {
    bool opensRight = true;
    glm::vec2 pivot{0, 0.5f};
    glm::vec2 localPosition{0, 0};
};

inline constexpr float ReferenceWidth = 2160;
inline constexpr float PanelReach = 500;

// `pointer` in screen pixels, origin bottom-left. A layout narrower than the reference (the interface
// scale draws the canvas larger) passes its own width as `layoutWidth`.
PanelPlacement PlacePanel(int screenWidth, int screenHeight, glm::vec2 pointer, float layoutWidth = ReferenceWidth);
