#pragma once
// The number keys of the keyboard, on the main row and on the keypad, press the bomb code's keypad
// buttons: a key press acts exactly like a click on the button of its digit, and only when a click
// could reach that button (showing, pressable, not covered by a panel or an ad).
#include <array>

#include "platform/core/Component.h"
#include "platform/core/Event.h"

namespace platform {
class Button;
}

class KeypadKeys : public platform::ComponentOf<KeypadKeys> {
public:
    // keys[d] is the button of digit d.
    std::array<platform::Button*, 10> keys{};

    // Returns whether the digit's button was pressed.
    bool Press(int digit);

    void OnFirstFrame() override;
    void OnCloned(const platform::CloneMap& map) override;

private:
    bool IsReachable(const platform::Button& button) const;

    platform::Subscription keySubscription;
};
