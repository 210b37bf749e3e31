#pragma once
// What the inventory page shows of the saved list: the chosen sort and search as a list of saved
// indices. The list source asks it which entry a visible position shows, so a cell is still named
// with its saved index and every rule reads the index it always did. Rebuilt when the list, the
// sort or the search changes. The sort chosen is kept in the preferences, so the page comes back
// in it; the search starts empty every run. A sort change or a keystroke reuses the keys made for
// the list (InventoryKeys), and a query that only grows narrows the last result instead of the
// whole list. Identical cases can be shown as one stack (a choice kept in the preferences, off
// unless chosen): the stack's cell is its first copy's.
#include <optional>
#include <string>
#include <vector>

#include "inventory/InventoryKeys.h"
#include "inventory/InventoryOrder.h"
#include "platform/core/Component.h"

class InventoryView : public platform::ComponentOf<InventoryView> {
public:
    static constexpr const char* SortPreference = "InventorySort";
    static constexpr const char* StackPreference = "InventoryStackCases";

    InventorySort Sort() const { return sort; }
    const std::string& Search() const { return search; }
    void SetSort(InventorySort value);
    void SetSearch(std::string value);
    bool Stacked() const { return stacked; }
    void SetStacked(bool value);
    // How many copies the cell of a saved index stands for: above 1 only for a stack's first copy.
    int StackSizeOf(int savedIndex);

    // Works the order out again from the saved list; the list view follows from the start.
    void Rebuild();
    // How many entries are shown.
    int Count();
    // The saved index shown at a visible position; -1 past the end.
    int SavedIndexAt(int position);
    // Takes the sort kept in the preferences (Acquired when none or an unknown one is kept).
    void RestoreSort();
    void RestoreStacked();
    void DescribeState(nlohmann::ordered_json& out) const override;

private:
    // An order made for another length of the list is stale: the list changed without a rebuild.
    void RebuildIfStale();
    // Whether the keys are the saved list's as it is now.
    bool KeysFresh() const;
    // Every entry in the sort's order, before the search; the keys must be fresh.
    const std::vector<int>& Sorted();
    // Shows what of `from` the current search matches.
    void Narrow(const std::vector<int>& from);
    void ShowFromTheStart();
    // Folds `order` into stacks while stacked.
    void Restack();
    const std::vector<int>& Shown() const;

    InventorySort sort = InventorySort::Acquired;
    std::string search;
    // The folded search `order` holds: a longer query holding it only narrows `order`.
    std::string term;
    std::optional<InventoryKeys> keys;
    std::vector<int> order;
    bool stacked = false;
    // While stacked: `order` with each stack folded into its first copy, and each stack's size by
    // saved index.
    std::vector<int> stackedOrder;
    std::vector<int> stackSizes;
    // What the next keystroke's order is written into before it takes the place of `order`.
    std::vector<int> spare;
    size_t builtFor = 0;
    bool built = false;
};
