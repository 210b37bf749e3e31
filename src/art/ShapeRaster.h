#pragma once
// Turns a weapon outline into coverage masks for one picture (a part, the whole silhouette) and
// gives the map that fits an outline into a picture.
#include "art/Mask.h"
#include "art/WeaponShape.h"

namespace art {

// Combines one part's coverage into `mask`, touching only the rows the part covers.
void FillPart(Mask& mask, const ShapePart& part, const Affine& unitToPixels, MaskOp op);
Mask PartMask(const ShapePart& part, const Affine& unitToPixels, int width, int height);
Mask SilhouetteMask(const WeaponShape& shape, const Affine& unitToPixels, int width, int height);
// Centres the outline's bounds in a width x height picture, `margin` pixels clear on every side,
// keeping its proportions.
Affine FitShape(const WeaponShape& shape, int width, int height, float margin);

}  // namespace art
