#pragma once
// Draws a weapon's outline wearing a skin, as its icon shows it: a soft shadow, a dark outline, every
// part coloured from the skin texture and lit from above, and the pattern overlay where the type's
// mask lets it through (at pattern 0: unshifted, unturned).
#include <optional>

#include "art/Canvas.h"
#include "art/WeaponShape.h"

namespace art {

struct PatternLayer {
    const Canvas& overlay;  // tiles over the unit box
    const Canvas& mask;     // the type's mask, aligned to the unit box
};

// Paints over `canvas`, the outline fitted into it with `margin` pixels free on each side.
void PaintWeapon(Canvas& canvas, const WeaponShape& shape, const Canvas& skin, float margin,
                 const std::optional<PatternLayer>& pattern = std::nullopt);

}  // namespace art
