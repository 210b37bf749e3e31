#include "art/BuiltInArt.h"

#include "art/ActionIconPainter.h"
#include "art/ArtNames.h"
#include "art/MiniGamePainter.h"
#include "art/RangeAndBombArt.h"
#include "art/StatTrackPainter.h"
#include "art/SurfaceMaterial.h"

#include <algorithm>
#include <cmath>

namespace art {

namespace {

// A soft white spot, brightest in the middle and fading smoothly to nothing at the edge: tinted,
// it is the glow of a rarity colour around the item on the overview.
// Never fully opaque: the backdrop must still show through the middle.
constexpr float GlowPeak = 150;

platform::PixelImage Glow(int size) {
    platform::PixelImage image(size, size);
    const float centre = (static_cast<float>(size) - 1) / 2;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            const float dx = (static_cast<float>(x) - centre) / centre, dy = (static_cast<float>(y) - centre) / centre;
            const float fall = std::max(0.0f, 1 - std::sqrt(dx * dx + dy * dy));
            const auto alpha = static_cast<uint8_t>(std::lround(GlowPeak * fall * fall * (3 - 2 * fall)));
            uint8_t* pixel = image.rgba.data() + (static_cast<size_t>(y) * size + x) * 4;
            pixel[0] = pixel[1] = pixel[2] = 255;
            pixel[3] = alpha;
        }
    return image;
}

}  // namespace

std::optional<platform::PixelImage> MakeBuiltInArt(std::string_view name) {
    if (name == sprites::Transparent) return platform::PixelImage(4, 4);
    if (name == sprites::StatTrack) return PaintStatTrack().ToPixels();
    if (name == sprites::Glow) return Glow(128);
    if (name.starts_with(MiniGameArtPrefix))
        if (auto picture = PaintMiniGame(name.substr(MiniGameArtPrefix.size()))) return picture->ToPixels();
    if (name.starts_with(ActionIconPrefix)) return PaintActionIcon(name.substr(ActionIconPrefix.size()));
    if (name.starts_with(SurfaceMaterialPrefix))
        if (auto type = ParseEnum<mainDBTypes::Type>(name.substr(SurfaceMaterialPrefix.size())))
            return PaintSurfaceMaterial(*type).ToPixels();
    return MakeRangeAndBombArt(name);
}

}  // namespace art
