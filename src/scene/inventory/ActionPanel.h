#pragma once
// The inventory's action panel: a full-screen layer that closes the panel when tapped outside it,
// the panel with its two pointer decorations and its action controls. It lives on the Menus layer,
// below the case screen and the overview, which cover it when an action opens them.
#include <array>

#include "inventory/AdditionActions.h"
#include "platform/core/GameObject.h"

namespace platform {
class Button;
}

class InventoryEngine;

namespace scene {

struct ActionPanelParts {
    platform::GameObject* parent = nullptr;
    platform::GameObject* panel = nullptr;
    platform::GameObject* pointerRight = nullptr;
    platform::GameObject* pointerLeft = nullptr;
    // By AdditionAction.
    std::array<platform::GameObject*, AdditionActionCount> content{};
    platform::Button* closeButton = nullptr;  // the layer around the panel
};
ActionPanelParts BuildActionPanel(platform::GameObject& canvas);
void WireActionPanel(InventoryEngine& inventory, const ActionPanelParts& parts);

}  // namespace scene
