#pragma once
// A screen's close control that a running spin holds: while `busy` says so the control looks
// disabled (its feedback greys it) and a hint beside it says why, as Escape does nothing then. The
// hint is its own object beside the control, so the grey tint of the control does not reach it.
#include <functional>

#include "platform/core/Component.h"

namespace platform {
class Button;
class GameObject;
}  // namespace platform

namespace ui {

class HeldCloseHint : public platform::ComponentOf<HeldCloseHint> {
public:
    std::function<bool()> busy;
    platform::GameObject* hint = nullptr;

    // Puts the component on the close control, greying it through its feedback while `busy`.
    static HeldCloseHint& Attach(platform::Button& close, platform::GameObject& hint, std::function<bool()> busy);

    void OnFrame() override;
    void OnCloned(const platform::CloneMap& map) override;
};

}  // namespace ui
