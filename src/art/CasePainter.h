#pragma once
// Case pictures by kind: a hard weapon case with handle and latches, a wooden crate for boxes, a
// crimped foil pack for sticker packs and a drawstring pouch for charm packs, each in the collection's
// colours and carrying its badge.
#include "art/Canvas.h"
#include "catalogue/CatalogueTypes.h"

namespace art {

inline constexpr int CaseSize = 256;

// `badge` may be empty (no badge drawn).
Canvas PaintCase(mainDBTypes::CaseType kind, const mainDBTypes::ArtDescriptor& descriptor, const Canvas& badge,
                 int size = CaseSize);

}  // namespace art
