#pragma once
// Paints a laid-out text block into one picture with SDL_ttf's anti-aliased glyphs. The result is
// premultiplied (glyphs are blended onto a clear picture), so it draws without dark fringes.
#include "platform/image/PixelImage.h"
#include "platform/render/TextLayout.h"

namespace platform {

class TextRasterizer {
public:
    // Pictures wider or taller than this are cut (GL drivers refuse larger textures).
    static constexpr int MaxSide = 8192;

    // `alignX` places each line in the block: 0 left, 0.5 centred, 1 right.
    static PixelImage Rasterize(const TextBlock& block, float alignX);
};

}  // namespace platform
