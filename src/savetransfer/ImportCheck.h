#pragma once
// Checks a save that read cleanly against the catalogue this game knows, by the very repairs the
// game's start makes (RepairAgainstCatalogue): a save that needs one holds what this build would
// change, and is refused rather than repaired, so an import never loses anything. Whatever the game
// itself writes needs none, so every export imports back.
#include <optional>
#include <string>

#include "catalogue/CatalogueData.h"
#include "catalogue/SaveData.h"

// The first repair the game's start would make, described for the log; none when it makes none.
std::optional<std::string> FindUnknownRecord(const SaveData& save, const CatalogueData& catalogue);
