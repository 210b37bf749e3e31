#include "art/BuiltInArt.h"

#include "art/StatTrackPainter.h"

namespace art {

std::optional<platform::PixelImage> MakeBuiltInArt(std::string_view name) {
    if (name == "art/transparent") return platform::PixelImage(4, 4);
    if (name == "art/stattrack") return PaintStatTrack().ToPixels();
    return std::nullopt;
}

}  // namespace art
