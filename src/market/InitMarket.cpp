/*
 * Takes the grid's count from viewItems, or 0 without a StoreEngine, and sets it before refreshing
 * so that cells bind within the list.
 */
#include "market/InitMarket.h"

#include "market/StoreEngine.h"
#include "platform/widgets/RecyclingListView.h"

void InitMarket::OnEnable() {
    if (!IsInitialized()) return;
    platform::RecyclingListView* list = List();
    if (!list) return;
    list->SetTotalCount(CurrentCount());
    list->RefreshCells();
}

int InitMarket::CurrentCount() const {
    return StoreEngine::instance ? static_cast<int>(StoreEngine::instance->viewItems.size()) : 0;
}
