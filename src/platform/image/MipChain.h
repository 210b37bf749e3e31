#pragma once
// The smaller copies of a picture a mipmapped texture samples when drawn small: each level half
// the one before (odd sizes round down, never below 1), down to 1 x 1. Colours are averaged by
// how opaque each pixel is, so a transparent pixel's colour never bleeds a dark rim into an icon's
// edge. Made on the CPU: a software GL driver's own mipmap generation is many times slower.
#include <vector>

#include "platform/image/PixelImage.h"

namespace platform {

// Levels 1 and up (level 0 is `base` itself); empty for a 1 x 1 or invalid picture.
std::vector<PixelImage> MipChain(const PixelImage& base);

// One level down from `image`.
PixelImage HalfSize(const PixelImage& image);

}  // namespace platform
