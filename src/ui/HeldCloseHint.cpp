#include "ui/HeldCloseHint.h"

#include "platform/core/CloneMap.h"
#include "platform/core/GameObject.h"
#include "platform/widgets/Button.h"
#include "ui/ButtonFeedback.h"

namespace ui {

HeldCloseHint& HeldCloseHint::Attach(platform::Button& close, platform::GameObject& hint, std::function<bool()> busy) {
    if (auto* feedback = close.Object().GetComponent<ButtonFeedback>())
        feedback->available = [busy] { return !busy(); };
    auto& held = close.Object().AddComponent<HeldCloseHint>();
    held.busy = std::move(busy);
    held.hint = &hint;
    hint.SetActive(false);
    return held;
}

void HeldCloseHint::OnFrame() {
    const bool held = busy && busy();
    if (hint && hint->IsActiveSelf() != held) hint->SetActive(held);
}

void HeldCloseHint::OnCloned(const platform::CloneMap& map) { hint = map.Remap(hint); }

}  // namespace ui
