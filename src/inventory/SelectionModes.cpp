// InventoryEngine: the selection modes entered from the action panel, in which a list of candidate
// weapons replaces the inventory (the weapon for a sticker or a charm, or the ten craft inputs).
#include <algorithm>

#include "catalogue/PlayerData.h"
#include "catalogue/mainDB.h"
#include "inventory/InventoryEngine.h"
#include "platform/core/GameObject.h"
#include "platform/widgets/RecyclingListView.h"
#include "platform/widgets/Text.h"

using ItemType = mainDBTypes::ItemType;

namespace {}  // namespace

void InventoryEngine::SelectWeaponForGame() {
    const std::optional<int> index = IndexOfCell(targetNow);
    const ItemData* entry = index ? GetItemData(*index) : nullptr;
    // Only a weapon can be carried into the range; the panel offers the action for nothing else.
    if (!entry || entry->type != ItemType::Weapon) return;
    // Stored as a position in the saved list, not as a copy of the entry.
    PlayerData::instance->saveData.selectedWeapon = *index;
    if (platform::RecyclingListView* list = ListView()) list->RefreshCells();
    CloseAddition();
}

void InventoryEngine::SelectWeaponForSticker() { EnterFittingMode(false); }

void InventoryEngine::SelectWeaponForCharm() { EnterFittingMode(true); }

void InventoryEngine::EnterFittingMode(bool charm) {
    const std::optional<int> index = IndexOfCell(targetNow);
    const ItemData* entry = index ? GetItemData(*index) : nullptr;
    // Fitting uses the sticker or charm up: a locked one stays as it is.
    if (!entry || entry->marks.locked) return;
    isStickerSelected = !charm;
    isCharmSelected = charm;
    // Before the bar shows, so that it can show what is being fitted.
    selectedFromInventory = *index;
    platform::SetActiveIfPresent(stickerAdditionButton, true);
    invSelected.clear();
    HideGO();
}

void InventoryEngine::StartSelectWeaponForCraft() {
    const std::optional<int> index = IndexOfCell(targetNow);
    const ItemData* entry = index ? GetItemData(*index) : nullptr;
    std::vector<int>* inputs = CraftInputs();
    mainDBTypes::RarityGradation* targetRarity = craftTargetRarity ? craftTargetRarity() : nullptr;
    if (!entry || entry->marks.locked || !inputs || !targetRarity) return;
    isCraftActive = true;
    platform::SetActiveIfPresent(craftAdditionUI, true);
    *targetRarity = mainDB::instance->FindItem(entry->info.collection, entry->info.name).rarity;
    invSelected = {InventorySelected{*entry, false, *index}};
    inputs->clear();
    SelectWeaponForCraft(0);
    HideGO();
}

void InventoryEngine::HideGO() {
    CloseAddition();
    const auto& entries = PlayerData::instance->saveData.itemData;
    const int starting = isCraftActive && !invSelected.empty() ? invSelected[0].originalIndex : -1;
    const mainDB& catalogue = *mainDB::instance;
    const mainDBTypes::RarityGradation* targetRarity = craftTargetRarity ? craftTargetRarity() : nullptr;
    for (size_t i = 0; i < entries.size(); ++i) {
        const auto index = static_cast<int>(i);
        const ItemData& entry = entries[i];
        if (index == starting || entry.type != ItemType::Weapon) continue;
        // A craft-up uses its inputs up; a locked weapon is never offered as one.
        if (isCraftActive && entry.marks.locked) continue;
        if (isCraftActive && targetRarity &&
            catalogue.FindItem(entry.info.collection, entry.info.name).rarity != *targetRarity)
            continue;
        invSelected.push_back({entry, false, index});
    }
    platform::SetActiveIfPresent(scroll, false);
    platform::SetActiveIfPresent(selectScroll, true);
    SelectionListChanged();
}

// Toggles a candidate as a craft input. The inputs hold saved indices while the argument is a
// place in invSelected, and the candidate's selected flag is changed together with the inputs so
// that the two agree.
void InventoryEngine::SelectWeaponForCraft(int invSelectedIndex) {
    std::vector<int>* inputs = CraftInputs();
    if (invSelectedIndex < 0 || static_cast<size_t>(invSelectedIndex) >= invSelected.size() || !inputs) return;
    InventorySelected& candidate = invSelected[static_cast<size_t>(invSelectedIndex)];
    std::vector<int>& toCraft = *inputs;
    if (auto it = std::find(toCraft.begin(), toCraft.end(), candidate.originalIndex); it != toCraft.end()) {
        toCraft.erase(it);
        candidate.selected = false;
    } else if (toCraft.size() < CraftInputCount) {
        toCraft.push_back(candidate.originalIndex);
        candidate.selected = true;
    } else {
        // The inputs are full and nothing changed, so neither the status nor the callback is
        // needed.
        return;
    }
    ShowCraftStatus();
    if (craftSelectionChanged) craftSelectionChanged();
}

// Null while no source for the inputs is set, so callers check the result before using it.
std::vector<int>* InventoryEngine::CraftInputs() const { return craftInputs ? craftInputs() : nullptr; }

void InventoryEngine::ShowCraftStatus() {
    const std::vector<int>* inputs = CraftInputs();
    if (craftStatus && inputs) craftStatus->text = std::to_string(inputs->size()) + "/10";
}

void InventoryEngine::CloseSelect() {
    if (!IsSelecting()) return;
    platform::SetActiveIfPresent(stickerAdditionButton, false);
    platform::SetActiveIfPresent(craftAdditionUI, false);
    platform::SetActiveIfPresent(scroll, true);
    platform::SetActiveIfPresent(selectScroll, false);
    isStickerSelected = isCharmSelected = isCraftActive = false;
    if (std::vector<int>* inputs = CraftInputs()) inputs->clear();
}

void InventoryEngine::SelectionListChanged() {
    auto* list = selectScroll ? selectScroll->GetComponent<platform::RecyclingListView>() : nullptr;
    if (!list) return;
    // The count goes first, so that the refresh works with the new number of candidates.
    list->SetTotalCount(static_cast<int>(invSelected.size()));
    list->RefreshCells();
}
