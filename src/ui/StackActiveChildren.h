#pragma once
// Lays the active children of its object out top to bottom, each at its own height, with a gap
// between them, and sizes the panel around them to hold them: a panel that offers a changing set
// of controls never shows holes. Runs after each frame's handlers, before drawing.
#include "platform/core/Component.h"

namespace platform {
class GameObject;
}

namespace ui {

class StackActiveChildren : public platform::ComponentOf<StackActiveChildren> {
public:
    float gap = 0;
    // The object whose height follows the stack's (this object when none is given), and what it
    // adds around the stack.
    platform::GameObject* resized = nullptr;
    float margin = 0;

    // Arranges the children now.
    void Arrange();
    void OnAfterFrame() override { Arrange(); }
    void OnEnable() override { Arrange(); }
    void OnCloned(const platform::CloneMap& map) override;
};

}  // namespace ui
