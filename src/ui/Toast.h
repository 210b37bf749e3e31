#pragma once
// A short notice that shows itself for a few seconds and then hides: what a purchase added, with a
// control to act on it. Showing it again while it shows starts its time afresh. A notice that sits
// under the panels may be told when something covers it (`covered`): it then waits out of sight,
// its time standing still, and has its stay once what covered it closes; covered for longer than
// `staleAfter`, it is old news and goes.
#include <functional>

#include "platform/core/Component.h"

namespace platform {
class CanvasGroup;
}

namespace ui {

class Toast : public platform::ComponentOf<Toast> {
public:
    float seconds = 6;
    float staleAfter = 20;
    // Unset: nothing covers it.
    std::function<bool()> covered;

    void Show();
    void Hide();
    // Whether the player can see it now: shown and not waiting under something.
    bool IsSeen() const;

private:
    platform::Routine HideLater();
    platform::CanvasGroup& Group();

    platform::RoutineHandle hiding;
};

}  // namespace ui
