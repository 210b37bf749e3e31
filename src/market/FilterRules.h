#pragma once
// The market filter's rules without the panel: which kind a chip's name selects, how deselecting a
// chip drops every selected name found inside its own, and whether a trading-place entry passes.
// Chip names are the kind's word, one separator character and the value: "Item_AWM",
// "Rarity_Rare", "Collection_Fable", "Category_StatTrack".
#include <string>
#include <string_view>
#include <vector>

#include "catalogue/ItemInfo.h"

struct FilterSelection {
    std::vector<std::string> item;
    std::vector<std::string> rarity;
    std::vector<std::string> collection;
    std::vector<std::string> category;

    bool IsEmpty() const;
    bool Contains(std::string_view chipName) const;
};

// Files the name under every kind whose word it contains; false (nothing changes) when it is
// already selected.
bool SelectChip(FilterSelection& selection, const std::string& chipName);

// Removes, from every kind, each selected name that occurs inside `chipName`: deselecting
// "Item_AKR12" also drops "Item_AKR".
void DeselectChip(FilterSelection& selection, std::string_view chipName);

// Within a kind any selected value matches; every kind with a selection must match.
bool PassesFilter(const FilterSelection& selection, const ItemInfo& entry);
