#include "cases/StripMarker.h"

#include <algorithm>
#include <cmath>

namespace StripMarker {

int CellUnderMarker(float stripX) {
    // At x 22550 this equals MarkerAtStart; every 240 units further left put the marker one cell
    // further along.
    const double along = StripLayout::MarkerAtStart + (static_cast<double>(StripLayout::StartPosition.x) - stripX);
    const double cell = std::floor(along / StripLayout::CellPitch);
    return static_cast<int>(std::clamp(cell, 0.0, static_cast<double>(StripLayout::CellCount - 1)));
}

float CellCentreX(float stripX, int cell) {
    return stripX + (static_cast<float>(cell) + 0.5f) * StripLayout::CellPitch;
}

}  // namespace StripMarker
