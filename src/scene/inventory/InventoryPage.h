#pragma once
// The inventory's tab page: a recycling list of the player's cases and items, with the cell
// template its source copies.
#include "platform/core/GameObject.h"

namespace scene {

struct InventoryPageParts {
    platform::GameObject* page = nullptr;
    platform::GameObject* scroll = nullptr;  // carries the list view and its source
};
InventoryPageParts BuildInventoryPage(platform::GameObject& pages);

}  // namespace scene
