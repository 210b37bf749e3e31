#pragma once
// Title badges for levels 1 to 50, rising in tiers of ten: chevrons, then stars, then a laurel
// wreath, then laurels under a crown, then a jewelled crown in rays; within a tier the count of
// chevrons, stars or gems grows, the metal brightens, and the level number is stamped on a ribbon.
#include "art/Canvas.h"
#include "catalogue/CatalogueTypes.h"

namespace art {

inline constexpr int RankSize = 256;

// Levels outside 1..50 are drawn as the nearest one.
Canvas PaintRank(int level, const mainDBTypes::ArtDescriptor& descriptor, int size = RankSize);

}  // namespace art
