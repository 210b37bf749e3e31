#pragma once
// The two currency icons: Gold as a gold ingot stamped with a star, Coin as a small stack of silver
// coins, so the two read apart by shape as well as colour.
#include "art/Canvas.h"
#include "catalogue/CatalogueTypes.h"

namespace art {

inline constexpr int CurrencySize = 128;

Canvas PaintCurrency(const mainDBTypes::ArtDescriptor& descriptor, int size = CurrencySize);

}  // namespace art
