#pragma once
// The bar above the inventory grid: a search field for names, the sort chooser (a chip per order,
// the current one lit) and the control that opens the duplicates confirmation; under its end, the
// line of the inventory's worth and count and the choice to show identical cases as one stack.
#include <array>

#include "inventory/InventoryOrder.h"
#include "platform/core/GameObject.h"

namespace platform {
class Button;
class Image;
class InputField;
class Text;
}  // namespace platform

class InventoryView;

namespace scene {

inline constexpr float ToolbarTop = 24;
inline constexpr float ToolbarHeight = 90;
// The line under the bar's end.
inline constexpr float ToolbarSummaryHeight = 56;

struct InventoryToolbarParts {
    platform::GameObject* bar = nullptr;
    platform::InputField* search = nullptr;
    std::array<platform::Button*, InventorySortCount> sorts{};
    platform::Button* sellDuplicates = nullptr;
    platform::Text* summary = nullptr;
    platform::Button* stack = nullptr;
};
InventoryToolbarParts BuildInventoryToolbar(platform::GameObject& page);
// The field, the chips and the stack choice drive the view; the duplicates control is wired by the panel it opens.
void WireInventoryToolbar(InventoryView& view, const InventoryToolbarParts& parts);

}  // namespace scene
