/*
 * Sizes the list from the engine's invSelected, or 0 without an engine.
 */
#include "inventory/InitSelectedInv.h"

#include "inventory/InventoryEngine.h"

void InitSelectedInv::OnCreate() { Init(CurrentCount()); }

int InitSelectedInv::CurrentCount() const {
    return InventoryEngine::instance ? static_cast<int>(InventoryEngine::instance->invSelected.size()) : 0;
}
