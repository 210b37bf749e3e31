#pragma once
// A game controller's buttons and sticks as the scene hears them, whichever device or script sent
// them, and the names scripts and logs use for them ("A", "LB", "Up", "RightStick").
#include <optional>
#include <string_view>

namespace platform {

enum class PadButton {
    A,
    B,
    X,
    Y,
    Back,
    Start,
    LeftShoulder,
    RightShoulder,
    DpadUp,
    DpadDown,
    DpadLeft,
    DpadRight,
};

enum class PadStick { Left, Right };

// "A", "B", "X", "Y", "Back", "Start", "LB", "RB", "Up", "Down", "Left", "Right", compared ignoring case.
std::optional<PadButton> PadButtonNamed(std::string_view name);
std::string_view NameOf(PadButton button);
// "LeftStick", "RightStick", compared ignoring case.
std::optional<PadStick> PadStickNamed(std::string_view name);

}  // namespace platform
