#include "scene/cases/CaseScreenKeys.h"

#include <algorithm>
#include <cctype>
#include <string_view>

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/PointerInput.h"

namespace {

bool SameKey(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, [](char x, char y) { return std::tolower(x) == std::tolower(y); });
}

}  // namespace

void CaseScreenKeys::OnFirstFrame() {
    auto* input = GetScene()->GetSystem<platform::PointerInput>();
    if (!input) return;
    keySubscription = input->keyPressed.Subscribe([this](const std::string& key) { OnKey(key); });
}

void CaseScreenKeys::OnKey(const std::string& key) {
    if (!IsActiveAndEnabled()) return;
    if (SameKey(key, "Escape")) {
        if (isSpinning && isSpinning() && skip) skip();
        return;
    }
    const bool isOpenKey = SameKey(key, "Space") || SameKey(key, "Return") || SameKey(key, "Keypad Enter");
    // A key the keyboard focus pressed a control with is not also an Open.
    auto* input = GetScene()->GetSystem<platform::PointerInput>();
    if (isOpenKey && open && !(input && input->KeyTaken()) && OpenControlReachable()) open();
}

// Requires that a tap at the button's centre would land on it. The walk up the parents is needed
// because the topmost hit can be the button's label; with the shield on top it ends at the root
// without meeting the button.
bool CaseScreenKeys::OpenControlReachable() const {
    if (!openControl || !openControl->IsInteractable() || !openControl->Object().IsActiveInHierarchy()) return false;
    auto* input = GetScene()->GetSystem<platform::PointerInput>();
    // A focused text field needs Space and Enter for itself.
    if (!input || input->FocusedField()) return false;
    for (const platform::GameObject* hit = input->HitTestCanvas(openControl->Object().WorldRect().Center()); hit;
         hit = hit->Parent())
        if (hit == &openControl->Object()) return true;
    return false;
}
