// InventoryEngine: locking the action panel's item, so it cannot go by mistake.
#include "inventory/InventoryEngine.h"
#include "platform/widgets/RecyclingListView.h"

void InventoryEngine::SetTargetLocked(bool locked) {
    ItemData* entry = GetItemData(targetNow);
    // A case has nothing a lock would keep it from.
    if (entry && entry->type != mainDBTypes::ItemType::Case) {
        entry->marks.locked = locked;
        if (platform::RecyclingListView* list = ListView()) list->RefreshCells();
    }
    CloseAddition();
}
