// ItemOverview: fitting an owned sticker or charm onto the owned weapon shown. The preview changes
// only the model; confirming writes the reference into the weapon's saved entry and removes the
// sticker or charm from the inventory.
#include "catalogue/PlayerData.h"
#include "inventory/InventoryEngine.h"
#include "overview/ItemOverview.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/scene3d/Material.h"
#include "platform/scene3d/MeshCollider.h"
#include "platform/scene3d/MeshRenderer.h"
#include "platform/widgets/Image.h"

namespace {

constexpr int SlotCount = 4;

}  // namespace

void ItemOverview::SetFirstSticker() {
    ShowStickerInSlot(0, stickerID);
    prevStickerIndex = 0;
    ShowChosenSlot();
}

// The slot being left gets its saved art back before the preview is drawn. With this order,
// choosing the same slot again still ends with the preview showing. A saved list too short to
// reach the slot counts as an empty reference.
void ItemOverview::SetSticker(int index) {
    if (index < 0 || index >= SlotCount) return;
    const auto left = static_cast<size_t>(prevStickerIndex);
    ShowStickerInSlot(left, left < itemData.info.stickers.size() ? itemData.info.stickers[left] : std::string());
    ShowStickerInSlot(static_cast<size_t>(index), stickerID);
    prevStickerIndex = index;
    ShowChosenSlot();
}

void ItemOverview::ShowChosenSlot() {
    if (!stickersMain) return;
    for (size_t i = 0; i < stickersMain->ChildCount() && i < static_cast<size_t>(SlotCount); ++i)
        if (auto* image = stickersMain->Child(i)->GetComponent<platform::Image>())
            image->color = static_cast<int>(i) == prevStickerIndex ? chosenSlotColour : slotColour;
}

// The equality test compares the stored entry with the copy in itemData, so whoever changes the
// entry must refresh that copy or the next confirmation is refused.
ItemData* ItemOverview::StoredWeapon() {
    if (!InventoryEngine::instance || itemIndex < 0) return nullptr;
    ItemData* stored = InventoryEngine::instance->GetItemData(itemIndex);
    // The list could have changed under the overview; never write into another entry.
    if (!stored || !(*stored == itemData)) {
        platform::Log::Warning("The weapon being fitted is no longer at inventory index " + std::to_string(itemIndex));
        return nullptr;
    }
    return stored;
}

bool ItemOverview::IsFittedItemAt(int index, mainDBTypes::ItemType kind) const {
    const ItemData* entry = InventoryEngine::instance ? InventoryEngine::instance->GetItemData(index) : nullptr;
    return entry && entry->type == kind && index != itemIndex;
}

// Removing an entry ahead of the weapon moves the weapon down one place: with the weapon at 5 and
// the sticker at 2, itemIndex becomes 4. An entry behind it leaves itemIndex alone.
void ItemOverview::RemoveFittedItem() {
    const int removed = InventoryEngine::instance->selectedFromInventory;
    InventoryEngine::instance->DestroyContent(removed);
    if (removed < itemIndex) --itemIndex;
}

void ItemOverview::SaveStickerPosition() {
    ItemData* weapon = StoredWeapon();
    if (!weapon || stickerID.empty() ||
        !IsFittedItemAt(InventoryEngine::instance->selectedFromInventory, mainDBTypes::ItemType::Sticker))
        return;
    const auto slot = static_cast<size_t>(prevStickerIndex);
    if (weapon->info.stickers.size() < SlotCount) weapon->info.stickers.resize(SlotCount);
    weapon->info.stickers[slot] = stickerID;
    itemData = *weapon;
    RemoveFittedItem();
    platform::SetActiveIfPresent(selectStickerButton, false);
    platform::SetActiveIfPresent(stickersMain, false);
}

void ItemOverview::SetCharm() {
    const auto* record = Referenced(charmID, "Charm being fitted");
    if (!record) return;
    if (charmMaterial) charmMaterial->SetTexture(platform::Material::MainTexture, record->texture);
    if (charm) charm->mesh = record->mesh;
    if (charmCollider) charmCollider->mesh = record->mesh;
    platform::SetActiveIfPresent(charmMain, true);
}

void ItemOverview::SaveCharm() {
    platform::Log::Info(charmID);
    ItemData* weapon = StoredWeapon();
    if (!weapon || charmID.empty() ||
        !IsFittedItemAt(InventoryEngine::instance->selectedFromInventory, mainDBTypes::ItemType::Charm))
        return;
    if (weapon->info.charm.empty()) weapon->info.charm.resize(1);
    weapon->info.charm[0] = charmID;
    itemData = *weapon;
    platform::Log::Info(weapon->info.name);
    platform::SetActiveIfPresent(setCharm, false);
    RemoveFittedItem();
}
