/*
 * Shows the object and hides it after a delay; showing it again stops the running countdown first,
 * so the delay starts over.
 */
#include "ui/Toast.h"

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
    co_await platform::WaitSeconds{seconds};
    Object().SetActive(false);
}

}  // namespace ui
