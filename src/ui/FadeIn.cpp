/*
 * Enabling makes the group transparent at once, then a routine raises its alpha linearly, one step
 * per frame.
 */
#include "ui/FadeIn.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/widgets/CanvasGroup.h"

namespace ui {

void FadeIn::OnEnable() {
    auto* group = Object().GetComponent<platform::CanvasGroup>();
    if (!group || !GetScene()) return;
    group->alpha = 0;
    StartRoutine(Rise());
}

platform::Routine FadeIn::Rise() {
    const double start = GetScene()->UnscaledTime();
    for (;;) {
        auto* group = Object().GetComponent<platform::CanvasGroup>();
        if (!group) co_return;
        // 0.05 s into a 0.2 s fade gives 0.25; a duration of 0 counts as finished, avoiding a
        // division by zero.
        const double progress = seconds > 0 ? (GetScene()->UnscaledTime() - start) / seconds : 1.0;
        group->alpha = static_cast<float>(std::clamp(progress, 0.0, 1.0));
        if (progress >= 1) co_return;
        co_await platform::NextFrame();
    }
}

}  // namespace ui
