#pragma once
// Pattern overlays: a motif (swirl, dots, lines, cells, blots, rays, scales) in two colours on a
// transparent tile that repeats without a seam, so the model's material can shift it by the pattern
// number's offset and turn it by its angle and still cover the weapon.
#include "art/Canvas.h"
#include "catalogue/CatalogueTypes.h"

namespace art {

inline constexpr int PatternSize = 256;

Canvas PaintPattern(const mainDBTypes::ArtDescriptor& descriptor, int size = PatternSize);

}  // namespace art
