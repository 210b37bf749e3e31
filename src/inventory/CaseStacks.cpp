#include "inventory/CaseStacks.h"

#include <string>
#include <unordered_map>

CaseStacks StackCases(const std::vector<ItemData>& entries, const std::vector<int>& order) {
    CaseStacks stacks;
    stacks.sizes.assign(entries.size(), 0);
    std::unordered_map<std::string, int> firstCopy;
    for (int index : order) {
        if (index < 0 || static_cast<size_t>(index) >= entries.size()) continue;
        const ItemData& entry = entries[static_cast<size_t>(index)];
        if (entry.type == mainDBTypes::ItemType::Case) {
            const auto [first, isNew] = firstCopy.emplace(entry.info.name, index);
            ++stacks.sizes[static_cast<size_t>(first->second)];
            if (!isNew) continue;
        } else {
            stacks.sizes[static_cast<size_t>(index)] = 1;
        }
        stacks.order.push_back(index);
    }
    return stacks;
}
