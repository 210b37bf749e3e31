#pragma once
// Pattern masks: for each item type a greyscale picture aligned to its outline's unit box, white
// where the pattern overlay may show (bodies, stocks, blades, magazines), black on barrels, sights,
// grips and fittings, with soft edges so the overlay never spills past the outline.
#include "art/Canvas.h"
#include "art/WeaponShape.h"
#include "catalogue/CatalogueTypes.h"

namespace art {

inline constexpr int MaskSize = 256;

// Whether the pattern (and so the skin's paint) covers a region of a type.
bool TakesPattern(Region region, mainDBTypes::Type type);
Canvas PaintPatternMask(mainDBTypes::Type type, int size = MaskSize);
// Where the overlay may show on a type, 0..1, in the mask's pixels.
Mask PatternCoverage(mainDBTypes::Type type, int size);

}  // namespace art
