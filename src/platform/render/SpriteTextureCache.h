#pragma once
// The GPU copies of sprites: a mipmapped texture per sprite name (see GpuAssetCache).
#include "platform/image/SpriteRegistry.h"
#include "platform/render/GlTexture.h"
#include "platform/render/GpuAssetCache.h"

namespace platform {

class SpriteTextureCache : public GpuAssetCache<SpriteRegistry, PixelImage, GlTexture> {
public:
    explicit SpriteTextureCache(SpriteRegistry& registry)
        : GpuAssetCache(registry, [](const PixelImage& picture) { return GlTexture(picture, TextureFilter::Mipmapped); }) {}
};

}  // namespace platform
