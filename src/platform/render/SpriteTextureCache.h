#pragma once
// The GPU copies of sprites: a mipmapped texture per sprite name (see GpuAssetCache).
#include "platform/image/SpriteRegistry.h"
#include "platform/render/GlTexture.h"
#include "platform/render/GpuAssetCache.h"

namespace platform {

class SpriteTextureCache : public GpuAssetCache<SpriteRegistry, PixelImage, GlTexture> {
public:
    // Two workers: a screen of new pictures comes in twice as fast, and a third core stays free
    // for the software driver's own threads.
    static constexpr int Workers = 2;

    explicit SpriteTextureCache(SpriteRegistry& registry)
        : GpuAssetCache(
              registry, [](const PixelImage& picture) { return GlTexture(picture, TextureFilter::Mipmapped); },
              [](const PixelImage& picture) { return picture.ByteSize(); }, Workers) {}
};

}  // namespace platform
