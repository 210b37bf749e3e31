#include "overview/ViewZoom.h"

#include <algorithm>
#include <cmath>

void ViewZoom::Notches(float notches) {
    if (!std::isfinite(notches)) return;
    goal = std::clamp(goal * std::pow(NotchFactor, notches), MinZoom, MaxZoom);
}

bool ViewZoom::Advance(double seconds) {
    if (!Moving()) return false;
    const float left = static_cast<float>(std::pow(LeftAfterSecond, std::max(seconds, 0.0)));
    zoom = goal + (zoom - goal) * left;
    // Within a hair of the goal it is there: the frame loop may rest.
    if (std::abs(zoom - goal) < 1e-3f * goal) zoom = goal;
    return true;
}
