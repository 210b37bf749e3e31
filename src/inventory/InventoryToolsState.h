#pragma once
// What the inventory page's tools show as the list changes: the tool bar only while there is
// something to sort or search (an empty inventory shows its first-run hint there instead), and a
// line saying so when the search shows none of the entries, so an empty grid is not taken for an
// empty inventory. While a selection list (craft inputs, a weapon to fit) replaces the grid, the
// tools, which act on the grid, make way for it.
#include "platform/core/Component.h"

namespace platform {
class GameObject;
}
class InventoryView;

class InventoryToolsState : public platform::ComponentOf<InventoryToolsState> {
public:
    InventoryView* view = nullptr;
    platform::GameObject* toolbar = nullptr;
    platform::GameObject* noMatchLine = nullptr;
    platform::GameObject* selectionList = nullptr;

    void OnFrame() override;
};
