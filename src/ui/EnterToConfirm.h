#pragma once
// Enter (or keypad Enter) presses a panel's confirming control, as a tap on it would, while the
// panel is the topmost open one (nothing Escape would close first lies over it), the control can be
// pressed and `mayConfirm` agrees. A key that ends an input field's edit is the field's, not the
// panel's. The panel's root carries it next to its Closable.
#include <functional>

#include "platform/core/Component.h"
#include "platform/core/Event.h"

namespace platform {
class Button;
}

namespace ui {

class EnterToConfirm : public platform::ComponentOf<EnterToConfirm> {
public:
    EnterToConfirm() = default;
    explicit EnterToConfirm(platform::Button* confirm, std::function<bool()> mayConfirm = {})
        : confirm(confirm), mayConfirm(std::move(mayConfirm)) {}

    platform::Button* confirm = nullptr;
    // Empty: the control is pressed whenever it can be.
    std::function<bool()> mayConfirm;

    // Presses the control if the panel takes Enter now; returns whether it did.
    bool Confirm();

    void OnFirstFrame() override;
    void OnCloned(const platform::CloneMap& map) override;

private:
    bool IsTopmost() const;

    platform::Subscription keySubscription;
};

}  // namespace ui
