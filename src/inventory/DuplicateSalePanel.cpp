#include "inventory/DuplicateSalePanel.h"

#include "catalogue/PlayerData.h"
#include "inventory/InventoryEngine.h"
#include "localization/Localize.h"
#include "platform/core/GameObject.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/RecyclingListView.h"
#include "platform/widgets/Text.h"

DuplicateSale DuplicateSalePanel::FindNow() {
    const SaveData& save = PlayerData::instance->saveData;
    return FindDuplicates(save.itemData, save.selectedWeapon);
}

void DuplicateSalePanel::Open() {
    if (!PlayerData::instance) return;
    // Shown first: the list registers its rows' source when its object first becomes active.
    if (panel) panel->SetActive(true);
    Show(FindNow());
}

void DuplicateSalePanel::Show(DuplicateSale sale) {
    listed = std::move(sale);
    const bool any = !listed.indices.empty();
    if (countLabel) countLabel->text = LocalizeFormat("{0} duplicates to sell", std::to_string(listed.indices.size()));
    if (totalLabel) totalLabel->text = LocalizeFormat("Total: {0}", FormatSalePrice(listed.total));
    if (confirmButton) confirmButton->interactable = any;
    if (nothingLine) nothingLine->SetActive(!any);
    if (rows) {
        rows->SetTotalCount(static_cast<int>(listed.indices.size()));
        rows->RefillCells();
    }
}

void DuplicateSalePanel::Confirm() {
    if (!PlayerData::instance || !InventoryEngine::instance) return;
    DuplicateSale now = FindNow();
    // What is sold is what the player read: a list that moved since is shown again, not sold.
    if (now != listed) {
        Show(std::move(now));
        return;
    }
    SellDuplicates(listed, *InventoryEngine::instance, *PlayerData::instance, onItemSold);
    Close();
}

void DuplicateSalePanel::Close() {
    if (panel) panel->SetActive(false);
    listed = {};
}
