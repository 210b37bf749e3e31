#pragma once
// Centres of `count` boxes placed side by side, `pitch` apart, the row centred on 0: the sticker
// icons an item carries, packed together whichever of its slots they sit in.
#include <cstddef>
#include <vector>

namespace ui {

std::vector<float> CentredRowX(size_t count, float pitch);

}  // namespace ui
