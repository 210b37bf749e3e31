#pragma once
// The craft mode's panel beside the candidate list: the "n/10" count, every possible result with
// its chance, why the last craft gave nothing, and the craft and cancel controls.
#include "platform/core/GameObject.h"

namespace platform {
class Button;
class Text;
}  // namespace platform

class CraftSystem;
class InventoryEngine;

namespace scene {

struct CraftPanelParts {
    platform::GameObject* panel = nullptr;
    platform::Text* status = nullptr;
    platform::Text* odds = nullptr;
    platform::Text* message = nullptr;
    platform::Button* craftButton = nullptr;
    platform::Button* cancelButton = nullptr;
};
CraftPanelParts BuildCraftPanel(platform::GameObject& page);
void WireCraftPanel(CraftSystem& craft, InventoryEngine& inventory, const CraftPanelParts& parts);

}  // namespace scene
