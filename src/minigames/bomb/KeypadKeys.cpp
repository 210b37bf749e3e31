/*
 * Turns digit keys into clicks on the on-screen buttons. OnFirstFrame subscribes to key presses,
 * and Press raises the button's own onClick once IsReachable agrees, so listeners see no
 * difference from a pointer click.
 */
#include "minigames/bomb/KeypadKeys.h"

#include "minigames/bomb/BombRules.h"
#include "platform/core/CloneMap.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/PointerInput.h"

void KeypadKeys::OnFirstFrame() {
    auto* input = GetScene()->GetSystem<platform::PointerInput>();
    if (!input) return;
    keySubscription = input->keyPressed.Subscribe([this](const std::string& key) {
        if (!IsActiveAndEnabled()) return;
        if (const std::optional<int> digit = bomb::DigitOfKey(key)) Press(*digit);
    });
}

bool KeypadKeys::Press(int digit) {
    if (digit < 0 || digit >= static_cast<int>(keys.size())) return false;
    platform::Button* button = keys[static_cast<size_t>(digit)];
    if (!button || !IsReachable(*button)) return false;
    button->onClick.Invoke();
    return true;
}

bool KeypadKeys::IsReachable(const platform::Button& button) const {
    const platform::GameObject& object = button.Object();
    if (!object.IsActiveInHierarchy() || !button.IsInteractable()) return false;
    const auto* input = GetScene()->GetSystem<platform::PointerInput>();
    if (!input) return true;
    // The hit may be a child of the button, so the walk climbs through the parents; a covering
    // panel has no such ancestor and gives false.
    for (const platform::GameObject* hit = input->HitTestCanvas(object.WorldRect().Center()); hit; hit = hit->Parent())
        if (hit == &object) return true;
    return false;
}

void KeypadKeys::OnCloned(const platform::CloneMap& map) {
    // A copy needs its own buttons here, or its keys would click those of the original.
    for (platform::Button*& button : keys) button = map.Remap(button);
}
