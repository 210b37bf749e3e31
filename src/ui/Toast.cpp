#include "ui/Toast.h"

#include <algorithm>

#include "platform/core/GameObject.h"

namespace ui {

void Toast::Show() {
    Object().SetActive(true);
    if (IsRoutineRunning(hiding)) StopRoutine(hiding);
    hiding = StartRoutine(HideLater());
}

void Toast::Hide() {
    if (IsRoutineRunning(hiding)) StopRoutine(hiding);
    Object().SetActive(false);
}

platform::Routine Toast::HideLater() {
    // Looked at ten times a second: often enough to leave as a panel opens over it.
    constexpr double Look = 0.1;
    for (double left = seconds; left > 0 && !(covered && covered()); left -= Look)
        co_await platform::WaitSeconds{std::min(Look, left)};
    Object().SetActive(false);
}

}  // namespace ui
