#include "inventory/SelectedInventoryCallback.h"

#include <charconv>

#include "catalogue/ItemReference.h"
#include "catalogue/PlayerData.h"
#include "catalogue/mainDB.h"
#include "inventory/InventoryEngine.h"
#include "platform/core/CloneMap.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"

namespace {

// Needs InventoryEngine::instance to be set. The pointer leads into invSelected, so it must not be
// kept across a change of that list.
const InventorySelected* CandidateAt(int index) {
    const auto& candidates = InventoryEngine::instance->invSelected;
    return index >= 0 && static_cast<size_t>(index) < candidates.size() ? &candidates[static_cast<size_t>(index)]
                                                                        : nullptr;
}

// The reference a weapon keeps of the fitted sticker or charm: its collection and its position there.
std::string ReferenceOf(const ItemData& source) {
    // The entry knows its collection and name but not its position, so the records are searched by
    // name; an empty string means nothing was found.
    const auto* collection = mainDB::instance->CollectionAt(source.info.collection);
    if (!collection) return "";
    const auto& records = collection->collection;
    for (size_t i = 0; i < records.size(); ++i)
        if (records[i].name == source.info.name)
            return FormatItemReference({static_cast<int32_t>(source.info.collection), static_cast<int32_t>(i)});
    return "";
}

void PlayClick(const InventoryEngine& inventory) {
    if (inventory.playTapSound) inventory.playTapSound();
}

}  // namespace

void SelectedInventoryCallback::OnMessage(std::string_view name, int argument) {
    if (name == "ScrollCellIndex") ScrollCellIndex(argument);
}

void SelectedInventoryCallback::OnCloned(const platform::CloneMap& map) {
    ItemCellBinder::OnCloned(map);
    selected = map.Remap(selected);
}

void SelectedInventoryCallback::ScrollCellIndex(int index) {
    Object().SetName(std::to_string(index));
    if (!InventoryEngine::instance) return;
    const InventorySelected* candidate = CandidateAt(index);
    const ItemData* entry = candidate ? InventoryEngine::instance->GetItemData(candidate->originalIndex) : nullptr;
    if (!entry) return;
    HideBadges();
    // A candidate carries its lock as in the inventory; being new is for the inventory to show.
    ShowMarks({entry->marks.locked, false, false});
    CreateItem(mainDB::instance->FindItem(entry->info.collection, entry->info.name), entry->info.stickers,
               entry->info.charm, entry->info.stattrack);
    if (use) use->SetActive(candidate->originalIndex == PlayerData::instance->saveData.selectedWeapon);
    if (selected) selected->SetActive(candidate->selected);
}

void SelectedInventoryCallback::OnPointerClick(const platform::PointerEventData&) {
    InventoryEngine* inventory = InventoryEngine::instance;
    if (!inventory) return;
    const std::string& name = Object().Name();
    int index = -1;
    std::from_chars(name.data(), name.data() + name.size(), index);
    const InventorySelected* candidate = CandidateAt(index);
    ItemData* weapon = candidate ? inventory->GetItemData(candidate->originalIndex) : nullptr;
    if (!weapon) return;
    if (inventory->isCraftActive) {
        inventory->SelectWeaponForCraft(index);
        if (const InventorySelected* after = CandidateAt(index); after && selected)
            selected->SetActive(after->selected);
    }
    const bool stickerMode = inventory->isStickerSelected;
    const bool charmMode = !stickerMode && inventory->isCharmSelected;
    if (!stickerMode && !charmMode) {
        PlayClick(*inventory);
        return;
    }
    const ItemData* source = inventory->GetItemData(inventory->selectedFromInventory);
    const std::string reference = source ? ReferenceOf(*source) : "";
    if (reference.empty()) {
        platform::Log::Warning("The item being fitted is not in the catalogue; nothing to fit");
        return;
    }
    if (charmMode) platform::Log::Info(reference);
    if (inventory->fitOnWeapon) inventory->fitOnWeapon(*weapon, stickerMode, reference, charmMode);
    inventory->CloseSelect();
}
