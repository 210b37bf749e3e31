#include "inventory/DuplicateRow.h"

#include "catalogue/PlayerData.h"
#include "catalogue/mainDB.h"
#include "inventory/DuplicateSalePanel.h"
#include "localization/StatTrackWord.h"
#include "platform/core/CloneMap.h"
#include "platform/core/GameObject.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"

void DuplicateRow::OnMessage(std::string_view name, int argument) {
    if (name == "ScrollCellIndex") ScrollCellIndex(argument);
}

void DuplicateRow::ScrollCellIndex(int position) {
    Object().SetName(std::to_string(position));
    if (!panel || !PlayerData::instance || !mainDB::instance) return;
    const auto& listed = panel->Listed().indices;
    const auto& entries = PlayerData::instance->saveData.itemData;
    if (position < 0 || static_cast<size_t>(position) >= listed.size()) return;
    const auto index = static_cast<size_t>(listed[static_cast<size_t>(position)]);
    if (index >= entries.size()) return;
    const ItemData& entry = entries[index];
    const auto& record = mainDB::instance->FindItem(entry.info.collection, entry.info.name);
    if (icon) icon->sprite = record.icon;
    if (rarity) rarity->color = mainDB::instance->RarityColorOf(record.rarity);
    if (itemName) itemName->text = (entry.info.stattrack ? StatTrackPrefix() : "") + entry.info.name;
    if (price) price->text = FormatSalePrice(entry.price);
}

void DuplicateRow::OnCloned(const platform::CloneMap& map) {
    icon = map.Remap(icon);
    rarity = map.Remap(rarity);
    itemName = map.Remap(itemName);
    price = map.Remap(price);
}
