#pragma once
// What the inventory's sorts and search compare, worked out once for a saved list so a keystroke
// or a sort change at a hundred thousand entries costs a pass over small integers, not a new
// folding of every name and a comparison sort. Names are folded once per distinct name (most
// entries share a catalogue item's name); a sort's order is made the first time it is asked for
// and kept, so going back to it costs nothing. Made again whenever the saved list changes.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "catalogue/ItemData.h"
#include "inventory/InventoryOrder.h"

struct CatalogueData;

class InventoryKeys {
public:
    explicit InventoryKeys(const std::vector<ItemData>& entries);

    size_t Size() const { return nameOf.size(); }
    // Every saved index in the sort's order, ties in saved order. `entries` and `catalogue` are
    // the ones the keys were made for (the keys keep no reference to them).
    const std::vector<int>& Sorted(InventorySort sort, const std::vector<ItemData>& entries,
                                   const CatalogueData& catalogue);
    // The indices of `from` whose name holds the folded term, in the order of `from`, into `out`
    // (which is not `from`; its storage is reused, so a keystroke allocates nothing).
    void Matching(const std::vector<int>& from, std::string_view foldedTerm, std::vector<int>& out) const;

private:
    std::vector<uint32_t> nameOf;     // per entry: its distinct name
    std::vector<std::string> folded;  // per distinct name: its folded form
    std::array<std::optional<std::vector<int>>, InventorySortCount> orders;
};
