#pragma once
// How a control answers the pointer: its whole subtree is tinted lighter while the pointer is over
// it, darker while it is held, and grey and dim while its button, field or slider takes no input or
// the action is out of reach (`available` says no: an unaffordable purchase, which still opens the
// offer when pressed). Each click its button accepts plays `clickSound`. It reads the pointer from
// PointerInput every frame, so it takes no pointer events from the control's own handlers.
#include <functional>

#include "platform/core/Event.h"
#include "platform/widgets/TintGroup.h"

namespace platform {
class Button;
}

class ButtonFeedback : public platform::ComponentOf<ButtonFeedback, platform::TintGroup> {
public:
    enum class State { Normal, Hovered, Pressed, Disabled };

    static constexpr platform::Color HoverTint{1.35f, 1.35f, 1.35f, 1};
    static constexpr platform::Color PressedTint{0.78f, 0.78f, 0.78f, 1};
    static constexpr platform::Color DisabledTint{0.6f, 0.6f, 0.6f, 0.55f};

    std::function<void()> clickSound;
    // Unset: always available.
    std::function<bool()> available;

    State GetState() const { return state; }
    static platform::Color TintFor(State state);

    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;
    void DescribeState(nlohmann::ordered_json& out) const override;

private:
    State Observe() const;
    void Show(State shown);

    State state = State::Normal;
    platform::Subscription clickSubscription;
};
