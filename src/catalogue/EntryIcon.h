#pragma once
// The picture an inventory entry is shown with: its case's icon for a case, else its item's.
#include "catalogue/CatalogueData.h"
#include "catalogue/ItemData.h"
#include "platform/core/Sprite.h"

// Unknown cases and items give the empty record's (no) icon.
const platform::Sprite& EntryIcon(const CatalogueData& catalogue, const ItemData& entry);
