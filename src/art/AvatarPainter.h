#pragma once
// Avatar pictures: a round portrait of the descriptor's subject (an animal's face, a robot's visor, a
// skull...) on a glowing disc of its colour inside a light frame.
#include "art/Canvas.h"
#include "catalogue/CatalogueTypes.h"

namespace art {

inline constexpr int AvatarSize = 256;

Canvas PaintAvatar(const mainDBTypes::ArtDescriptor& descriptor, int size = AvatarSize);

}  // namespace art
