#include "ui/Toast.h"

#include <algorithm>

#include "platform/core/CloneMap.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/widgets/CanvasGroup.h"
#include "platform/widgets/Text.h"

void Toast::Show(const std::string& text) {
    if (label) label->text = text;
    if (const platform::Scene* scene = GetScene()) shownAt = scene->UnscaledTime();
    SetAlpha(1);
    Object().SetActive(true);
}

void Toast::OnFrame() {
    const platform::Scene* scene = GetScene();
    if (!scene) return;
    const double left = ShowSeconds - (scene->UnscaledTime() - shownAt);
    if (left <= 0) {
        Object().SetActive(false);
        return;
    }
    SetAlpha(static_cast<float>(std::min(1.0, left / FadeSeconds)));
}

void Toast::SetAlpha(float alpha) {
    if (auto* group = Object().GetComponent<platform::CanvasGroup>()) group->alpha = alpha;
}

void Toast::OnCloned(const platform::CloneMap& map) { label = map.Remap(label); }
