#pragma once
// How game data becomes history items: an inventory entry keeps its catalogue reference, rarity,
// price and StatTrack flag; a case is named by itself and valued at its shop price.
#include <string>

#include "catalogue/CatalogueData.h"
#include "catalogue/ItemData.h"
#include "history/HistoryRecord.h"

namespace history {

// An entry the catalogue does not know keeps its name with an empty id and Common rarity.
HistoryItem ItemOf(const CatalogueData& catalogue, const ItemData& entry);
HistoryItem CaseOf(const CatalogueData& catalogue, const std::string& caseName);

}  // namespace history
