/*
 * Works the state out anew each frame and calls SetActive only when the hint's own state differs
 * from it.
 */
#include "inventory/SearchMissHint.h"

#include "catalogue/PlayerData.h"
#include "inventory/InventoryView.h"
#include "platform/core/GameObject.h"

void SearchMissHint::OnFrame() {
    if (!view || !hint || !PlayerData::instance) return;
    const bool missed = !PlayerData::instance->saveData.itemData.empty() && view->Count() == 0;
    if (hint->IsActiveSelf() != missed) hint->SetActive(missed);
}
