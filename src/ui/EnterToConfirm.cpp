#include "ui/EnterToConfirm.h"

#include "platform/core/CloneMap.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/PointerInput.h"
#include "ui/Closable.h"
#include "ui/EscapeToClose.h"

namespace ui {

void EnterToConfirm::OnFirstFrame() {
    auto* input = GetScene()->GetSystem<platform::PointerInput>();
    if (!input) return;
    keySubscription = input->keyPressed.Subscribe([this, input](const std::string& key) {
        if (platform::PointerInput::IsEnterKey(key) && !input->KeyTaken()) Confirm();
    });
}

bool EnterToConfirm::Confirm() {
    if (!IsActiveAndEnabled() || !confirm || !confirm->Object().IsActiveInHierarchy() || !confirm->IsInteractable())
        return false;
    if (!IsTopmost() || (mayConfirm && !mayConfirm())) return false;
    confirm->onClick.Invoke();
    return true;
}

// The panel that Escape would close first is the one the player looks at; a panel without a
// Closable of its own has nothing over it to compare with.
bool EnterToConfirm::IsTopmost() const {
    const Closable* own = Object().GetComponent<Closable>();
    const auto* escape = own ? Object().GetComponentInParent<EscapeToClose>() : nullptr;
    return !escape || escape->TopPanel() == own;
}

void EnterToConfirm::OnCloned(const platform::CloneMap& map) { confirm = map.Remap(confirm); }

}  // namespace ui
