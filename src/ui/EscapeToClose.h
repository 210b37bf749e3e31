#pragma once
// Escape closes the top-most open panel that has a close control: the panels' close buttons are
// listed from the bottom of the screen's stack to the top, and the last one that is showing and
// can be pressed is pressed.
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Event.h"

namespace platform {
class Button;
}

class EscapeToClose : public platform::ComponentOf<EscapeToClose> {
public:
    // Lowest panel first; an ad's close control, drawn over everything, comes last.
    std::vector<platform::Button*> closeControls;

    // Returns whether a control was pressed.
    bool CloseTopPanel();

    void OnFirstFrame() override;
    void OnCloned(const platform::CloneMap& map) override;

private:
    platform::Subscription keySubscription;
};
