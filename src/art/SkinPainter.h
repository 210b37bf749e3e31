#pragma once
// Paints a skin, the texture a weapon wears, from its descriptor: the style's pattern laid over the
// subject type's outline, each region given its own treatment (metal barrels, trimmed grips, accent
// guards), then the finish. The texture's square is the outline's unit box, so icons and models
// read it at the same coordinates.
#include "art/Canvas.h"
#include "art/SkinStyle.h"
#include "catalogue/CatalogueTypes.h"

namespace art {

inline constexpr int SkinSize = 256;

// The frame a style is laid out in for this subject: the type's outline box, or the whole square
// when the subject is not a type.
StyleContext SkinContext(const mainDBTypes::ArtDescriptor& descriptor, int size);
Canvas PaintSkin(const mainDBTypes::ArtDescriptor& descriptor, int size = SkinSize);

}  // namespace art
