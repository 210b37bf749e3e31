/*
 * Fills the bar from the inventory engine's current selection each time it is enabled, so the
 * engine's mode flag and selectedFromInventory must be set before then.
 */
#include "inventory/FittingSourceView.h"

#include "catalogue/mainDB.h"
#include "inventory/InventoryEngine.h"
#include "localization/LocalizedText.h"
#include "platform/core/CloneMap.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"

void FittingSourceView::OnEnable() {
    const InventoryEngine* inventory = InventoryEngine::instance;
    if (!inventory) return;
    // Set ahead of the entry lookup, so the hint matches the mode even when no entry is found.
    if (hint) hint->SetKey(inventory->isCharmSelected ? charmKey : stickerKey);
    const ItemData* source = InventoryEngine::instance->GetItemData(inventory->selectedFromInventory);
    if (!source || !mainDB::instance) return;
    const auto& record = mainDB::instance->FindItem(source->info.collection, source->info.name);
    if (icon) icon->sprite = record.icon;
    if (itemName) itemName->text = record.name;
}

void FittingSourceView::OnCloned(const platform::CloneMap& map) {
    // A copy would otherwise keep writing to the widgets of its original.
    hint = map.Remap(hint);
    icon = map.Remap(icon);
    itemName = map.Remap(itemName);
}
