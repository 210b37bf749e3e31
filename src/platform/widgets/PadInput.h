#pragma once
// The game controller's part of the scene's input, owned by PointerInput. It raises `pressed` for
// every button press, and for the presses the left stick makes through its StickRepeat (reported
// as the d-pad's, so the stick moves the focus as the d-pad does). The right stick scrolls the list
// of the focused control, or failing that the list under the pointer, and is read through
// PointerInput::Axis by what turns with it. A press or a tilt past the dead zone puts the pad in
// use; the mouse moving or pressing, or a key of the keyboard, ends that.
#include <array>

#include <glm/vec2.hpp>

#include "platform/core/Event.h"
#include "platform/widgets/PadButton.h"
#include "platform/widgets/StickRepeat.h"

namespace platform {

class PointerInput;

class PadInput {
public:
    // How fast the right stick at full tilt scrolls a list, in wheel notches a second.
    static constexpr float ScrollNotchesPerSecond = 12;

    explicit PadInput(PointerInput& input) : input(input) {}

    Event<PadButton> pressed;

    bool IsInUse() const { return inUse; }
    // Where the stick points, its dead zone taken out: x right, y up, a length of at most 1.
    glm::vec2 Stick(PadStick stick) const;

    // From PointerInput's dispatch, in the order the input came.
    void Press(PadButton button);
    void MoveStick(PadStick stick, glm::vec2 position);
    void OtherInputUsed() { inUse = false; }
    // Once a frame after the dispatch: the left stick's repeats and the right stick's scrolling.
    void Update(double seconds);

private:
    void ScrollList(float notches);

    PointerInput& input;
    std::array<glm::vec2, 2> sticks{glm::vec2{0, 0}, glm::vec2{0, 0}};
    StickRepeat leftRepeat;
    bool inUse = false;
};

}  // namespace platform
