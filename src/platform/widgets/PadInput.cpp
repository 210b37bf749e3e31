#include "platform/widgets/PadInput.h"

#include "platform/core/GameObject.h"
#include "platform/widgets/PointerHandlers.h"
#include "platform/widgets/PointerInput.h"
#include "platform/widgets/StickDeadZone.h"

namespace platform {

namespace {

size_t IndexOf(PadStick stick) { return stick == PadStick::Left ? 0 : 1; }

// The list `object` is in (or is): the nearest scroll handler from it up that a stick scrolls.
GameObject* ListAt(GameObject* object) {
    for (GameObject* at = object; at; at = at->Parent())
        if (const auto* handler = at->GetComponent<IScrollHandler>(); handler && handler->ScrollsWithStick()) return at;
    return nullptr;
}

}  // namespace

glm::vec2 PadInput::Stick(PadStick stick) const { return OutsideDeadZone(sticks[IndexOf(stick)]); }

void PadInput::Press(PadButton button) {
    inUse = true;
    pressed.Raise(button);
}

void PadInput::MoveStick(PadStick stick, glm::vec2 position) {
    sticks[IndexOf(stick)] = position;
    if (OutsideDeadZone(position) != glm::vec2{0, 0}) inUse = true;
}

void PadInput::Update(double seconds) {
    if (const auto way = leftRepeat.Update(sticks[IndexOf(PadStick::Left)], seconds)) Press(*way);
    const float scroll = Stick(PadStick::Right).y;
    if (scroll != 0) ScrollList(scroll * ScrollNotchesPerSecond * static_cast<float>(seconds));
}

void PadInput::ScrollList(float notches) {
    const KeyboardFocus& keyboard = input.Keyboard();
    GameObject* list = nullptr;
    if (GameObject* focused = keyboard.Focused(); focused && keyboard.IsRingShown()) list = ListAt(focused);
    if (!list) list = ListAt(input.HoveredObject());
    if (list) input.QueueScroll(*list, notches);
}

}  // namespace platform
