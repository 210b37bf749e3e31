#pragma once
// Checks a save that read cleanly against the catalogue this game knows: every entry names an item
// of its collection (or a case) with the kind that item gets, every fitted sticker and charm names a
// sticker or a charm, the shooting range's weapon is a weapon entry, and the avatar exists. A save from another build
// may hold what this one cannot show; such a save is refused rather than repaired, so an import never loses anything.
#include <optional>
#include <string>

#include "catalogue/CatalogueData.h"
#include "catalogue/SaveData.h"

// The first record this catalogue does not know, described for the log; none when all are known.
std::optional<std::string> FindUnknownRecord(const SaveData& save, const CatalogueData& catalogue);
