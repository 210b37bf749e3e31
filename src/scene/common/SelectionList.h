#pragma once
// The inventory page's selection mode: the list of candidate weapons that replaces the inventory
// list, and the bar beside it while a sticker or charm is being fitted (what is fitted, cancel).
// The craft inputs' panel takes the bar's place in craft mode (scene/craft/CraftPanel.h).
#include "platform/core/GameObject.h"
#include "platform/core/Rect.h"

namespace platform {
class Button;
}

class InventoryEngine;

namespace scene {

// The side panel's place on the inventory page, shared with the craft panel.
platform::RectLayout SelectionSidePanel();

struct SelectionListParts {
    platform::GameObject* selectScroll = nullptr;
    platform::GameObject* fittingBar = nullptr;
    platform::Button* cancelButton = nullptr;
};
SelectionListParts BuildSelectionList(platform::GameObject& page);
void WireSelectionList(InventoryEngine& inventory, const SelectionListParts& parts);

}  // namespace scene
