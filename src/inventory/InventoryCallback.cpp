#include "inventory/InventoryCallback.h"

#include "catalogue/PlayerData.h"
#include "catalogue/mainDB.h"
#include "catalogue/EntryIcon.h"
#include "inventory/InventoryEngine.h"
#include "platform/core/CloneMap.h"
#include "platform/core/GameObject.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"

void InventoryCallback::OnMessage(std::string_view name, int argument) {
    if (name == "ScrollCellIndex") ScrollCellIndex(argument);
}

void InventoryCallback::OnCloned(const platform::CloneMap& map) {
    nameText = map.Remap(nameText);
    icon = map.Remap(icon);
    rarityStrip = map.Remap(rarityStrip);
}

void InventoryCallback::OnPointerClick(const platform::PointerEventData&) {
    if (!InventoryEngine::instance || !InventoryEngine::instance->OpenAddition(&Object())) return;
    if (InventoryEngine::instance->playTapSound) InventoryEngine::instance->playTapSound();
}

void InventoryCallback::ScrollCellIndex(int index) {
    Object().SetName(std::to_string(index));
    const auto& entries = PlayerData::instance->saveData.itemData;
    if (index < 0 || static_cast<size_t>(index) >= entries.size()) return;
    const ItemData& entry = entries[static_cast<size_t>(index)];
    const mainDB& catalogue = *mainDB::instance;
    if (nameText) nameText->text = entry.info.name;
    if (icon) icon->sprite = EntryIcon(catalogue, entry);
    if (!rarityStrip) return;
    const bool isCase = entry.type == mainDBTypes::ItemType::Case;
    rarityStrip->color = catalogue.RarityColorOf(isCase ? mainDBTypes::RarityGradation::Gold
                                                        : catalogue.FindItem(entry.info.collection, entry.info.name).rarity);
}
