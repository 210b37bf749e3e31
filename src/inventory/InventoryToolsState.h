#pragma once
// What the inventory page's tools show as the list changes: the tool bar only while there is
// something to sort or search (an empty inventory shows its first-run hint there instead), and a
// line saying so when the search shows none of the entries, so an empty grid is not taken for an
// empty inventory.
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

    void OnFrame() override;
};
