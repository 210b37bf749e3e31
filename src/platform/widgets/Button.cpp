#include "platform/widgets/Button.h"

#include <nlohmann/json.hpp>

#include "platform/widgets/CanvasGroup.h"

namespace platform {

bool Button::IsInteractable() const { return interactable && ObjectPtr() && CanvasGroup::AllowsInteraction(Object()); }

void Button::OnPointerClick(const PointerEventData&) {
    if (!IsInteractable()) return;
    clicked.Raise();
    onClick.Invoke();
}

void Button::DescribeState(nlohmann::ordered_json& out) const {
    out["interactable"] = IsInteractable();
    out["listeners"] = onClick.ListenerCount();
}

}  // namespace platform
