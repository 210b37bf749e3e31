/*
 * Writes the item's name and its collection, as a number, into the given JSON.
 */
#include "cases/SpinItemInfo.h"

#include <nlohmann/json.hpp>

void SpinItemInfo::DescribeState(nlohmann::ordered_json& out) const {
    out["item"] = itemInfo.info.name;
    out["collection"] = static_cast<int>(itemInfo.info.collection);
}
