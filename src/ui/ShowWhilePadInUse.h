#pragma once
// Shows `shown` (the pad's hint row) while the player plays with a game controller and hides it
// once the mouse moves or presses or a key is pressed (PadInput::IsInUse), looked at every frame
// after the input is dispatched, so the row follows within the frame.
#include "platform/core/Component.h"

namespace platform {
class GameObject;
}

class ShowWhilePadInUse : public platform::ComponentOf<ShowWhilePadInUse> {
public:
    platform::GameObject* shown = nullptr;

    void OnFrame() override;
    void OnCloned(const platform::CloneMap& map) override;
};
