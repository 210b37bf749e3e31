#include "ui/PadControls.h"

#include <string>

#include "platform/core/CloneMap.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/PointerInput.h"
#include "ui/PadBindings.h"
#include "ui/SwitchPages.h"

void PadControls::OnFirstFrame() {
    auto* input = GetScene()->GetSystem<platform::PointerInput>();
    if (!input) return;
    padSubscription = input->Pad().pressed.Subscribe([this](platform::PadButton button) { Perform(button); });
}

bool PadControls::Perform(platform::PadButton button) {
    if (!IsActiveAndEnabled()) return false;
    const auto action = PadActionFor(button);
    if (!action) return false;
    if (const std::string_view key = KeyFor(*action); !key.empty()) {
        auto* input = GetScene()->GetSystem<platform::PointerInput>();
        if (!input) return false;
        input->PressKey(std::string(key));
        return true;
    }
    if (!tabs) return false;
    switch (*action) {
        case PadAction::PreviousPage: return PressTab(tabs->currentPage - 1);
        case PadAction::NextPage: return PressTab(tabs->currentPage + 1);
        case PadAction::Settings: return tabs->currentPage != settingsPage && PressTab(settingsPage);
        default: return false;
    }
}

// As a tap on the tab: its own click (sound, page switch), and nothing while the tab is covered.
bool PadControls::PressTab(int page) {
    if (page < 0 || static_cast<size_t>(page) >= tabs->buttons.size() || !tabs->buttons[static_cast<size_t>(page)])
        return false;
    platform::GameObject& tab = tabs->buttons[static_cast<size_t>(page)]->Object();
    auto* button = tab.GetComponent<platform::Button>();
    auto* input = GetScene()->GetSystem<platform::PointerInput>();
    if (!button || !button->IsInteractable() || !input || !input->IsTappable(tab)) return false;
    button->OnPointerClick(platform::PointerEventData{});
    return true;
}

void PadControls::OnCloned(const platform::CloneMap& map) { tabs = map.Remap(tabs); }
