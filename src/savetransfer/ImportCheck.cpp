#include "savetransfer/ImportCheck.h"

#include "catalogue/SavedEntryRepair.h"
#include "platform/services/Random.h"

std::optional<std::string> FindUnknownRecord(const SaveData& save, const CatalogueData& catalogue) {
    SaveData repaired = save;
    // The draws only fill what is missing; any repair at all is a refusal, whatever it draws.
    platform::Random draws(0);
    const std::vector<std::string> repairs = RepairAgainstCatalogue(repaired, catalogue, draws);
    if (repairs.empty()) return std::nullopt;
    return repairs.front();
}
