#pragma once
// The repairs a loaded save gets against the catalogue before anything uses it, in one place: the
// inventory runs them on its first frame, and an import accepts only a save that needs none of
// them, so an import takes exactly what the game's own start keeps and every export imports back.
// A saved item whose name its collection does not hold is kept, repaired from the empty record: a
// Weapon, its unset price 0, no pattern.
#include <string>
#include <vector>

#include "catalogue/CatalogueData.h"
#include "catalogue/SaveData.h"

namespace platform {
class Random;
}

// Repairs `save` in place and describes each repair, for the log: the first
// SaveLimits::MaxListedProblems, then one line with the number left out. Empty: nothing changed.
std::vector<std::string> RepairAgainstCatalogue(SaveData& save, const CatalogueData& catalogue,
                                                platform::Random& random);
