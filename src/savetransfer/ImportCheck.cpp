#include "savetransfer/ImportCheck.h"

#include <string_view>
#include <vector>

namespace {

using Type = mainDBTypes::Type;

std::string EntryText(size_t index, std::string_view what) {
    return "entry " + std::to_string(index) + ": " + std::string(what);
}

bool SlotsName(const CatalogueData& catalogue, const std::vector<std::string>& slots, Type wanted) {
    for (const std::string& slot : slots) {
        if (slot.empty()) continue;
        const auto* item = catalogue.ItemAtReference(slot);
        if (!item || item->type != wanted) return false;
    }
    return true;
}

std::optional<std::string> CheckEntry(const CatalogueData& catalogue, size_t index, const ItemData& entry) {
    const ItemInfo::Info& info = entry.info;
    if (entry.type == mainDBTypes::ItemType::Case) {
        if (!catalogue.IsCaseName(info.name)) return EntryText(index, "no case is called \"" + info.name + "\"");
        return std::nullopt;
    }
    const auto& item = catalogue.FindItem(info.collection, info.name);
    if (info.name.empty() || &item == &CatalogueData::emptyItem)
        return EntryText(index, "its collection holds no item called \"" + info.name + "\"");
    if (entry.type != mainDBTypes::InventoryKindOf(item.type))
        return EntryText(index, "its kind does not match the item");
    if (!SlotsName(catalogue, info.stickers, Type::Sticker)) return EntryText(index, "a sticker slot names no sticker");
    if (!SlotsName(catalogue, info.charm, Type::Charm)) return EntryText(index, "the charm slot names no charm");
    return std::nullopt;
}

}  // namespace

std::optional<std::string> FindUnknownRecord(const SaveData& save, const CatalogueData& catalogue) {
    if (save.avatarID < 0 || size_t(save.avatarID) >= catalogue.avatars.size())
        return "avatar " + std::to_string(save.avatarID) + " does not exist";
    for (size_t i = 0; i < save.itemData.size(); ++i) {
        if (auto problem = CheckEntry(catalogue, i, save.itemData[i])) return problem;
    }
    const int32_t selected = save.selectedWeapon;
    if (selected != -1 && (selected < 0 || size_t(selected) >= save.itemData.size() ||
                           save.itemData[size_t(selected)].type != mainDBTypes::ItemType::Weapon))
        return "the weapon chosen for the shooting range is not a weapon entry";
    return std::nullopt;
}
