#pragma once
// Which controls the inventory's action panel offers for one entry. Kept apart from the panel so
// the rule stands alone; an action's value is its control's position in the panel's content.
#include <array>
#include <cstddef>

#include "catalogue/CatalogueTypes.h"
#include "catalogue/ItemData.h"
#include "platform/widgets/Color.h"

enum class AdditionAction { Charm, Inspect, Open, Craft, Sticker, Sell, Use, Lock, Unlock };
inline constexpr size_t AdditionActionCount = 9;

// Indexed by AdditionAction.
using AdditionActionSet = std::array<bool, AdditionActionCount>;

// `framedArcane`: the entry's cell shows the Arcane colour, the top of the craft ladder, so the
// weapon offers no craft-up. Every item (not a case) can be locked or unlocked; a locked one offers
// nothing that would let it go by mistake: no sale, craft-up, sticker or charm fitting.
AdditionActionSet AdditionActionsFor(const ItemData& entry, bool framedArcane);

// Colours count as the same when the squared differences of their four channels sum below 1e-10.
bool ColoursMatch(platform::Color a, platform::Color b);
