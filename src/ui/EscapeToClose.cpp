#include "ui/EscapeToClose.h"

#include <algorithm>
#include <cctype>
#include <string_view>

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/PointerInput.h"
#include "ui/Closable.h"

namespace {

// Against drawing order: a parent draws before its children and a child before its later siblings.
Closable* TopmostOpen(const platform::GameObject& object) {
    for (size_t i = object.ChildCount(); i-- > 0;) {
        const platform::GameObject& child = *object.Child(i);
        if (!child.IsActiveSelf()) continue;
        // A panel nested inside another open panel is found before the outer one.
        if (Closable* found = TopmostOpen(child)) return found;
    }
    Closable* own = object.GetComponent<Closable>();
    return own && own->IsOpen() ? own : nullptr;
}

}  // namespace

void EscapeToClose::OnFirstFrame() {
    auto* input = GetScene()->GetSystem<platform::PointerInput>();
    if (!input) return;
    keySubscription = input->keyPressed.Subscribe([this](const std::string& key) {
        const bool isEscape =
            std::ranges::equal(key, std::string_view("escape"), [](char a, char b) { return std::tolower(a) == b; });
        if (isEscape && IsActiveAndEnabled()) CloseTopPanel();
    });
}

Closable* EscapeToClose::TopPanel() const { return TopmostOpen(Object()); }

bool EscapeToClose::CloseTopPanel() {
    Closable* top = TopPanel();
    if (!top || !top->MayClose()) return false;
    top->closeControl->onClick.Invoke();
    return true;
}
