#pragma once
// The cell source of the duplicates confirmation's list: like the inventory's, counting the rows
// the panel lists.
#include "inventory/InitInventory.h"

class DuplicateSalePanel;

class InitDuplicateRows : public platform::ComponentOf<InitDuplicateRows, InitInventory> {
public:
    const DuplicateSalePanel* panel = nullptr;

    void OnCreate() override;

protected:
    int CurrentCount() const override;
};
