#pragma once
// The market grid's cell and data source: pools cells like the inventory's list source and binds
// them to entries of StoreEngine::viewItems. Enabled again after the filter changed the list, it
// takes the new count and re-binds the cells in view without scrolling back to the top.
#include "inventory/InitInventory.h"

class InitMarket : public platform::ComponentOf<InitMarket, InitInventory> {
public:
    void OnEnable() override;

protected:
    int CurrentCount() const override;
};
