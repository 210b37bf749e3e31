#pragma once
// The GPU copies of sprites: a texture per sprite name, made from the registry's picture the first
// time it is drawn, remade when the registry hands out a different picture for the name, and
// dropped when it has not been drawn for a while.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "platform/render/GlTexture.h"
#include "platform/render/SpriteRegistry.h"

namespace platform {

class SpriteTextureCache {
public:
    static constexpr int64_t KeepFrames = 600;

    explicit SpriteTextureCache(SpriteRegistry& registry) : registry(registry) {}

    // nullptr when the registry knows no picture for the name.
    const GlTexture* Find(std::string_view name);
    void EndFrame();

private:
    struct Entry {
        std::shared_ptr<const PixelImage> source;
        GlTexture texture;
        int64_t lastUsed = 0;
    };

    SpriteRegistry& registry;
    std::unordered_map<std::string, Entry> textures;
    int64_t frame = 0;
};

}  // namespace platform
