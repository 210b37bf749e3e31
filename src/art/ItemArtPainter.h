#pragma once
// The pictures of the non-weapon items: a sticker (its emblem on a backing plate, die-cut with a
// white border) and a charm (its shape as a small glossy object), both on transparent backgrounds.
#include "art/Canvas.h"
#include "catalogue/CatalogueTypes.h"

namespace art {

inline constexpr int ItemArtSize = 256;

Canvas PaintSticker(const mainDBTypes::ArtDescriptor& descriptor, int size = ItemArtSize);
Canvas PaintCharm(const mainDBTypes::ArtDescriptor& descriptor, int size = ItemArtSize);

}  // namespace art
