#pragma once
// The order the inventory page shows its entries in: a view over the saved list that never moves an
// entry, so every inventory index the rules use stays what it is. A view is the list of saved
// indices in the order shown, left out what the search does not match.
#include <string>
#include <string_view>
#include <vector>

#include "catalogue/ItemData.h"

struct CatalogueData;

// In the order the sort chooser offers them; Acquired is the saved order.
enum class InventorySort { Acquired, Newest, Rarity, Price, Collection };
inline constexpr int InventorySortCount = 5;

// The sort's name in English, as control names, dumps and the preferences use it.
std::string_view InventorySortName(InventorySort sort);
// The sort of that name; Acquired for a name no sort has.
InventorySort InventorySortNamed(std::string_view name);

// Entries that tie keep their saved order: the view is stable. Rarity and price put the best first,
// collection follows the catalogue's order; owned cases come after every item in the rarity and
// collection orders. `search` is matched against the entry's name, ignoring case (Russian too).
std::vector<int> InventoryOrder(const std::vector<ItemData>& entries, const CatalogueData& catalogue,
                                InventorySort sort, std::string_view search);
