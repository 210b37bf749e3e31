#include "ui/Toast.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/widgets/CanvasGroup.h"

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

bool Toast::IsSeen() const {
    const auto* group = Object().GetComponent<platform::CanvasGroup>();
    return Object().IsActiveInHierarchy() && (!group || group->alpha > 0);
}

platform::CanvasGroup& Toast::Group() {
    if (auto* group = Object().GetComponent<platform::CanvasGroup>()) return *group;
    return Object().AddComponent<platform::CanvasGroup>();
}

platform::Routine Toast::HideLater() {
    // Looked at ten times a second: often enough to step aside as a panel opens over it.
    constexpr double Look = 0.1;
    double left = seconds, waited = 0;
    while (left > 0 && waited < staleAfter) {
        const bool under = covered && covered();
        platform::CanvasGroup& group = Group();
        group.alpha = under ? 0.0f : 1.0f;
        group.blocksRaycasts = !under;
        co_await platform::WaitSeconds{std::min(Look, under ? Look : left)};
        (under ? waited : left) -= Look;
    }
    Group().alpha = 1;
    Group().blocksRaycasts = true;
    Object().SetActive(false);
}

}  // namespace ui
