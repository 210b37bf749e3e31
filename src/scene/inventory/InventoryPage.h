#pragma once
// The inventory's tab page: a recycling list of the player's cases and items, with the cell
// template its source copies, the view (sort, search) it shows the list through and its scroll bar.
#include "platform/core/GameObject.h"

class InventoryView;

namespace scene {

struct InventoryPageParts {
    platform::GameObject* page = nullptr;
    platform::GameObject* scroll = nullptr;  // carries the list view and its source
    InventoryView* view = nullptr;
};
InventoryPageParts BuildInventoryPage(platform::GameObject& pages);

}  // namespace scene
