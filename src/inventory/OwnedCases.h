#pragma once
// Finding an owned case by its name, for the controls that open a case the player has just bought
// without going through the inventory list: the newest entry of that case is the one they bought.
#include <optional>
#include <string>
#include <vector>

#include "catalogue/ItemData.h"

// The index of the last entry that is a case named `caseName`; none when no entry is.
std::optional<int> LastOwnedCase(const std::vector<ItemData>& entries, const std::string& caseName);
