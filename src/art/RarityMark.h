#pragma once
// The rarity sign in an icon's corner: the rarity's colour on a shape of its own (one dot for Common,
// two for Uncommon, then triangle, diamond, star, burst, crown, shield), so the rarity reads without
// telling colours apart.
#include "art/Canvas.h"
#include "catalogue/CatalogueTypes.h"

namespace art {

// The contours of the sign, fitted in a box of `size` pixels at (x, y).
std::vector<Polygon> RarityShape(mainDBTypes::RarityGradation rarity, float x, float y, float size);
void DrawRarityMark(Canvas& canvas, mainDBTypes::RarityGradation rarity, const Rgba& colour, float x, float y,
                    float size);

}  // namespace art
