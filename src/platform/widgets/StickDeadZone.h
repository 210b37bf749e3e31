#pragma once
// What an analogue stick's position means once its dead zone is taken out: nothing inside the
// zone (sticks rest a little off centre and drift), and beyond it a reach that grows from 0 at the
// zone's edge to 1 at full tilt, in the direction the stick points.
#include <glm/vec2.hpp>

namespace platform {

inline constexpr float StickDeadZone = 0.2f;

// `position`: x right, y up, each from -1 to 1; the result has a length of at most 1.
glm::vec2 OutsideDeadZone(glm::vec2 position, float deadZone = StickDeadZone);

}  // namespace platform
