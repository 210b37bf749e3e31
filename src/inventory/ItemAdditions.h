#pragma once
// Whether an entry carries something fitted to it: a sticker in any slot or a charm. Such items go
// whole when sold, so the game asks before a single sale and keeps them out of a duplicate sale.
#include "catalogue/ItemData.h"

bool CarriesStickersOrCharm(const ItemData& entry);
