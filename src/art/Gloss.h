#pragma once
// Surface light shared by the flat pictures (stickers, charms, badges, packs): a shine band across a
// shape, and the finish sheen (gloss, metallic, holo, foil) clipped to it.
#include <string_view>

#include "art/Canvas.h"

namespace art {

// Lightens the canvas inside `mask` along a diagonal band.
void Shine(Canvas& canvas, const Mask& mask, float strength, float position = 0.3f, float width = 0.12f);
// The finish over the covered part: gloss a shine, metallic streaks and a band, holo a rainbow, foil glitter.
void FinishSurface(Canvas& canvas, const Mask& mask, std::string_view finish, uint32_t seed);

}  // namespace art
