/*
 * Sizes the list from the panel's indices, or 0 without a panel.
 */
#include "inventory/InitDuplicateRows.h"

#include "inventory/DuplicateSalePanel.h"

void InitDuplicateRows::OnCreate() { Init(CurrentCount()); }

int InitDuplicateRows::CurrentCount() const { return panel ? static_cast<int>(panel->Listed().indices.size()) : 0; }
