/*
 * Shrinks a picture by repeated halving, averaging each level from the one before, and can store
 * the levels on the picture itself.
 */
#include "platform/image/MipChain.h"

#include <algorithm>
#include <cstdint>

namespace platform {

PixelImage HalfSize(const PixelImage& image) {
    PixelImage half(std::max(1, image.width / 2), std::max(1, image.height / 2));
    for (int y = 0; y < half.height; ++y)
        for (int x = 0; x < half.width; ++x) {
            // The source block this pixel covers; odd edges fold the last row or column in.
            const int x0 = x * 2, y0 = y * 2;
            // Width 5 halves to 2: x = 0 covers columns 0 and 1, x = 1 covers columns 2 to 4.
            const int x1 = x == half.width - 1 ? image.width : std::min(image.width, x0 + 2);
            const int y1 = y == half.height - 1 ? image.height : std::min(image.height, y0 + 2);
            uint32_t colour[3] = {0, 0, 0};
            uint32_t alpha = 0, count = 0;
            for (int sy = y0; sy < y1; ++sy)
                for (int sx = x0; sx < x1; ++sx) {
                    const uint8_t* pixel = image.Pixel(sx, sy);
                    for (int c = 0; c < 3; ++c) colour[c] += uint32_t{pixel[c]} * pixel[3];
                    alpha += pixel[3];
                    ++count;
                }
            uint8_t* out = half.rgba.data() + (static_cast<size_t>(y) * half.width + x) * 4;
            // Adding half the divisor rounds to nearest. An opaque pixel with red 255 beside a
            // transparent one stays at 255; a block with no opacity has no weights to divide by
            // and becomes black.
            for (int c = 0; c < 3; ++c) out[c] = alpha > 0 ? static_cast<uint8_t>((colour[c] + alpha / 2) / alpha) : 0;
            // Alpha is a plain mean over the block: 255 and 0 give (255 + 1) / 2 = 128.
            out[3] = static_cast<uint8_t>((alpha + count / 2) / count);
        }
    return half;
}

std::vector<PixelImage> MipChain(const PixelImage& base) {
    std::vector<PixelImage> levels;
    if (!base.IsValid()) return levels;
    const PixelImage* previous = &base;
    while (previous->width > 1 || previous->height > 1) {
        levels.push_back(HalfSize(*previous));
        // Taken afresh after each push, since growing the vector may move the earlier levels.
        previous = &levels.back();
    }
    return levels;
}

void PixelImage::PrepareForUse() {
    if (mips.empty()) mips = MipChain(*this);
}

}  // namespace platform
