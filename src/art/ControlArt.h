#pragma once
// Pictures of the screens' controls, under "ui/": the case screen's open control, in a warm gold
// with a case's outline for cases and packs and in steel with a parcel's for boxes, so an owned
// case's control reads as live and the two kinds read apart at a glance; and the hatched card of
// the strip's empty lead-in cells.
#include <optional>
#include <string_view>

#include "platform/image/PixelImage.h"

namespace art {

inline constexpr std::string_view ControlArtPrefix = "ui/";
// Drawn at one and a half times the control's 420 x 90 canvas size.
inline constexpr int ControlArtWidth = 630;
inline constexpr int ControlArtHeight = 135;

// nullopt for any other name.
std::optional<platform::PixelImage> MakeControlArt(std::string_view name);

}  // namespace art
