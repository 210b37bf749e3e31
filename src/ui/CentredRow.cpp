/*
 * Starts half the row's span left of 0 and steps right.
 */
#include "ui/CentredRow.h"

namespace ui {

std::vector<float> CentredRowX(size_t count, float pitch) {
    std::vector<float> centres;
    centres.reserve(count);
    // Three boxes 10 apart: -10, 0, 10.
    const float first = -(static_cast<float>(count) - 1) / 2 * pitch;
    for (size_t i = 0; i < count; ++i) centres.push_back(first + static_cast<float>(i) * pitch);
    return centres;
}

}  // namespace ui
