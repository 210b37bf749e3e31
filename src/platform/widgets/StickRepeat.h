#pragma once
// Turns a stick held away from its centre into presses of the way it points, as a held arrow key
// repeats: one press as it leaves the centre, another after RepeatDelay, then one every
// RepeatInterval while it stays pointed that way. Turning it another way presses that way at once.
// It lets go only a little nearer the centre than where it pressed, so a thumb resting at the edge
// does not press again and again.
#include <optional>

#include <glm/vec2.hpp>

#include "platform/widgets/PadButton.h"

namespace platform {

class StickRepeat {
public:
    static constexpr float PressReach = 0.5f;
    static constexpr float ReleaseReach = 0.35f;
    static constexpr double RepeatDelay = 0.4;
    static constexpr double RepeatInterval = 0.12;

    // The stick's position now (x right, y up, each -1 to 1), `seconds` after the last call: the
    // way it presses now (as the d-pad's button), if it does. At most one press a call: a long
    // frame does not fire a burst.
    std::optional<PadButton> Update(glm::vec2 position, double seconds);

private:
    std::optional<PadButton> held;
    double untilRepeat = 0;
};

}  // namespace platform
