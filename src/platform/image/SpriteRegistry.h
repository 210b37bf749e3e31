#pragma once
// Resolves sprite names to pixels, made on demand by providers registered for a name prefix
// ("icon/", "badge/"). The renderer uses SpriteRegistry::Current().
#include "platform/core/AssetRegistry.h"
#include "platform/image/PixelImage.h"

namespace platform {

class SpriteRegistry : public AssetRegistry<PixelImage, SpriteRegistry> {};

using SpriteProvider = SpriteRegistry::Provider;

}  // namespace platform
