#pragma once
// The case screen's keys on the desktop: Space or Enter presses the open control whenever a tap
// could (shown, usable, nothing over it), and Escape during a spin skips it to its rest. Escape on a
// screen at rest is left to the panel closing, so one press never both skips and closes.
#include <functional>

#include "platform/core/Component.h"
#include "platform/core/Event.h"

namespace platform {
class Button;
}

class CaseScreenKeys : public platform::ComponentOf<CaseScreenKeys> {
public:
    platform::Button* openControl = nullptr;
    std::function<void()> open;
    std::function<bool()> isSpinning;
    std::function<void()> skip;

    void OnFirstFrame() override;

private:
    bool OpenControlReachable() const;
    void OnKey(const std::string& key);

    platform::Subscription keySubscription;
};
