#pragma once
// Identical cases and packs shown as one cell: of the entries in a shown order, every case whose
// name came earlier in that order is folded into the first copy, which carries the count. Items are
// never folded (each has its own price, pattern and stickers).
#include <vector>

#include "catalogue/ItemData.h"

struct CaseStacks {
    std::vector<int> order;  // the shown saved indices, each case name once
    // By saved index: how many copies the cell of that index stands for (0 for a folded copy,
    // 1 for an item or a single case).
    std::vector<int> sizes;
};

CaseStacks StackCases(const std::vector<ItemData>& entries, const std::vector<int>& order);
