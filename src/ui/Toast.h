#pragma once
// A short notice that shows itself for a few seconds and then hides: what a purchase added, with a
// control to act on it. Showing it again while it shows starts its time afresh.
#include "platform/core/Component.h"

namespace ui {

class Toast : public platform::ComponentOf<Toast> {
public:
    float seconds = 6;

    void Show();
    void Hide();

private:
    platform::Routine HideLater();

    platform::RoutineHandle hiding;
};

}  // namespace ui
