/*
 * Keeps one mipmapped texture per sprite name, uploading it at the first lookup and dropping it
 * when it has gone unused too long.
 */
#include "platform/render/SpriteTextureCache.h"

namespace platform {

const GlTexture* SpriteTextureCache::Find(std::string_view name) {
    std::shared_ptr<const PixelImage> picture = registry.Find(name);
    if (!picture) return nullptr;
    Entry& entry = textures[std::string(name)];
    // Another picture object under the same name means the sprite changed, so it is uploaded
    // again.
    if (entry.source != picture) {
        entry.texture = GlTexture(*picture, TextureFilter::Mipmapped);
        entry.source = std::move(picture);
    }
    entry.lastUsed = frame;
    return &entry.texture;
}

void SpriteTextureCache::EndFrame() {
    ++frame;
    if (frame % 60 != 0) return;
    std::erase_if(textures, [&](const auto& entry) { return frame - entry.second.lastUsed > KeepFrames; });
}

}  // namespace platform
