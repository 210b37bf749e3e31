#pragma once
// Which controls the inventory's action panel offers for one entry. Kept apart from the panel so
// the rule stands alone; an action's value is its control's position in the panel's content.
#include <array>
#include <cstddef>

#include "catalogue/CatalogueTypes.h"
#include "catalogue/ItemData.h"

enum class AdditionAction { Charm, Inspect, Open, Craft, Sticker, Sell, Use };
inline constexpr size_t AdditionActionCount = 7;

// Indexed by AdditionAction.
using AdditionActionSet = std::array<bool, AdditionActionCount>;

// `rarity` is that of the entry's catalogue item: an Arcane weapon is already the top of the craft
// ladder, so it offers no craft-up.
AdditionActionSet AdditionActionsFor(const ItemData& entry, mainDBTypes::RarityGradation rarity);
