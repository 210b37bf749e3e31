#pragma once
// The cell source and data source of the selection list: like the inventory's, but it counts the
// candidates of the current selection mode and registers itself as soon as it is created.
#include "inventory/InitInventory.h"

class InitSelectedInv : public platform::ComponentOf<InitSelectedInv, InitInventory> {
public:
    void OnCreate() override;

protected:
    int CurrentCount() const override;
};
