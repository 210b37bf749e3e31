#include "platform/widgets/CanvasGroup.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "platform/core/GameObject.h"

namespace platform {

namespace {

template <class Visit>
void ForEachGroupAbove(const GameObject& object, Visit visit) {
    for (const GameObject* node = &object; node; node = node->Parent())
        for (const auto& component : node->Components())
            if (auto* group = dynamic_cast<const CanvasGroup*>(component.get()); group && group->IsEnabled())
                visit(*group);
}

}  // namespace

float CanvasGroup::EffectiveAlpha(const GameObject& object) {
    float result = 1;
    ForEachGroupAbove(
        object, [&](const CanvasGroup& group) { result *= group.alpha > 0 ? std::min(group.alpha, 1.0f) : 0.0f; });
    return result;
}

bool CanvasGroup::AllowsInteraction(const GameObject& object) {
    bool result = true;
    ForEachGroupAbove(object, [&](const CanvasGroup& group) { result = result && group.interactable; });
    return result;
}

void CanvasGroup::DescribeState(nlohmann::ordered_json& out) const {
    out["alpha"] = alpha;
    out["interactable"] = interactable;
    out["blocksRaycasts"] = blocksRaycasts;
}

}  // namespace platform
