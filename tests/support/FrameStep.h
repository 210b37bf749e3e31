#pragma once

namespace testsupport {

// One frame of game time, as the game and the headless runner step it.
inline constexpr double FrameStep = 1.0 / 60;

}  // namespace testsupport
