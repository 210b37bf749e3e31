#include "inventory/PanelPlacement.h"

PanelPlacement PlacePanel(int screenWidth, int screenHeight, glm::vec2 pointer, float layoutWidth) {
    PanelPlacement placement;
    // No screen yet: leave the panel at the centre rather than divide by zero.
    if (screenWidth <= 0 || !(layoutWidth > 0)) return placement;
    const float s = static_cast<float>(screenWidth) / layoutWidth;
    placement.opensRight = static_cast<float>(screenWidth) - pointer.x > s * PanelReach;
    placement.pivot = {placement.opensRight ? 0.0f : 1.0f, 0.5f};
    // Half the screen in whole pixels, as the layout's centre is.
    const auto halfWidth = static_cast<float>(screenWidth / 2), halfHeight = static_cast<float>(screenHeight / 2);
    placement.localPosition = {(pointer.x - halfWidth) / s, (pointer.y - halfHeight) / s};
    return placement;
}
