#pragma once
// What one spin granted: the case it came from and the inventory entry it became (with its rolled
// price, pattern and StatTrack flag). CaseLogic raises it after the entry was added and the case removed.
#include <string>

#include "catalogue/CatalogueTypes.h"
#include "catalogue/ItemData.h"

struct CaseDrop {
    std::string caseName;
    mainDBTypes::CaseType caseType = mainDBTypes::CaseType::Case;
    ItemData item;
    mainDBTypes::RarityGradation rarity = mainDBTypes::RarityGradation::Common;
};
