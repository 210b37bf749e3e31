#pragma once
// Our own block-capital lettering, each glyph a few strokes on a 4 x 6 grid, for badge initials,
// level numbers and contact-sheet captions. Lower case is drawn as capitals; unknown characters
// leave a gap.
#include <string_view>
#include <vector>

#include "art/Geometry.h"

namespace art {

// Outlines of `text` with its top-left corner at (x, y), capitals `height` tall, strokes `weight` wide.
std::vector<Polygon> TextOutline(std::string_view text, float x, float y, float height, float weight);
float TextWidth(std::string_view text, float height);

}  // namespace art
