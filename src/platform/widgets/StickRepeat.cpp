#include "platform/widgets/StickRepeat.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

namespace platform {

namespace {

// The way of the larger tilt; a tie goes sideways.
PadButton WayOf(glm::vec2 position) {
    if (std::abs(position.x) >= std::abs(position.y))
        return position.x < 0 ? PadButton::DpadLeft : PadButton::DpadRight;
    return position.y < 0 ? PadButton::DpadDown : PadButton::DpadUp;
}

}  // namespace

std::optional<PadButton> StickRepeat::Update(glm::vec2 position, double seconds) {
    const bool finite = std::isfinite(position.x) && std::isfinite(position.y);
    const float reach = finite ? glm::length(position) : 0;
    if (reach < (held ? ReleaseReach : PressReach)) {
        held.reset();
        return std::nullopt;
    }
    const PadButton way = WayOf(position);
    if (held != way) {
        held = way;
        untilRepeat = RepeatDelay;
        return way;
    }
    untilRepeat -= seconds;
    if (untilRepeat > 0) return std::nullopt;
    // Keeps the beat across frames that do not divide the interval; a frame longer than it is one
    // press late, not a burst to catch up.
    untilRepeat = std::max(untilRepeat, -RepeatInterval) + RepeatInterval;
    return way;
}

}  // namespace platform
