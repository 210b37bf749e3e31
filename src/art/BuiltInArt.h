#pragma once
// The few pictures the game needs that no catalogue record describes, under "art/": a fully
// transparent one to blank a texture slot, the StatTrack counter's display, a soft glow, the glyphs
// of the inventory's actions, the mini-games' pictures under "art/minigame/", and the shooting
// range's and the bomb code's pictures (RangeAndBombArt).
#include <optional>
#include <string_view>

#include "platform/image/PixelImage.h"

namespace art {

inline constexpr std::string_view BuiltInArtPrefix = "art/";

// nullopt for any other name.
std::optional<platform::PixelImage> MakeBuiltInArt(std::string_view name);

}  // namespace art
