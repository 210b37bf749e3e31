#include "scene/inventory/InventorySummary.h"

#include <string>

#include "inventory/DuplicateSale.h"
#include "inventory/InventoryEngine.h"
#include "localization/LocalizationManager.h"
#include "localization/Localize.h"
#include "platform/widgets/Text.h"

namespace scene {

void InventorySummary::Follow(InventoryEngine& inventory) {
    source = &inventory;
    changed = inventory.OnListChanged.Subscribe([this] { Refresh(); });
    if (LocalizationManager::instance)
        language = LocalizationManager::instance->OnLanguageChanged.Subscribe([this] { Refresh(); });
    Refresh();
}

void InventorySummary::Refresh() {
    if (!line || !source) return;
    const InventoryWorth& worth = source->Worth();
    line->text = LocalizeFormat("Worth: {0}", FormatSalePrice(worth.Total())) + "    " +
                 LocalizeFormat("Entries: {0}", std::to_string(worth.Count()));
}

}  // namespace scene
