#pragma once
// The white glyphs of the inventory's actions and cell markers, tinted by the image that shows
// them: "art/action/<name>" for charm, inspect, open, craft, sticker, sell, use and pattern, and a
// panel's pointing notch, "pointer-left" and "pointer-right".
#include <optional>
#include <string_view>

#include "platform/image/PixelImage.h"

namespace art {

inline constexpr std::string_view ActionIconPrefix = "art/action/";
inline constexpr int ActionIconSize = 96;

// nullopt for a name that is not one of the glyphs.
std::optional<platform::PixelImage> PaintActionIcon(std::string_view name);

}  // namespace art
