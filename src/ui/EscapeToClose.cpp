#include "ui/EscapeToClose.h"

#include <algorithm>
#include <cctype>
#include <string_view>
#include <ranges>

#include "platform/core/CloneMap.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/PointerInput.h"

void EscapeToClose::OnFirstFrame() {
    auto* input = GetScene()->GetSystem<platform::PointerInput>();
    if (!input) return;
    keySubscription = input->keyPressed.Subscribe([this](const std::string& key) {
        const bool isEscape = std::ranges::equal(key, std::string_view("escape"),
                                                 [](char a, char b) { return std::tolower(a) == b; });
        if (isEscape && IsActiveAndEnabled()) CloseTopPanel();
    });
}

bool EscapeToClose::CloseTopPanel() {
    for (auto at = closeControls.rbegin(); at != closeControls.rend(); ++at) {
        platform::Button* button = *at;
        if (!button || !button->Object().IsActiveInHierarchy() || !button->IsInteractable()) continue;
        button->onClick.Invoke();
        return true;
    }
    return false;
}

void EscapeToClose::OnCloned(const platform::CloneMap& map) {
    for (platform::Button*& button : closeControls) button = map.Remap(button);
}
