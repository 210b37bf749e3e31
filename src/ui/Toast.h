#pragma once
// A short notice that shows itself for a few seconds and then hides: what a purchase added, with a
// control to act on it. Showing it again while it shows starts its time afresh. A notice that sits
// under the panels may be told when something covers it (`covered`): its stay then ends at once,
// rather than wait out its time unseen and come back into view later, stale.
#include <functional>

#include "platform/core/Component.h"

namespace ui {

class Toast : public platform::ComponentOf<Toast> {
public:
    float seconds = 6;
    // Unset: nothing covers it.
    std::function<bool()> covered;

    void Show();
    void Hide();

private:
    platform::Routine HideLater();

    platform::RoutineHandle hiding;
};

}  // namespace ui
