/*
 * Clamps the fill fraction and adds the sprite and fill to the graphic's state.
 */
#include "platform/widgets/Image.h"

#include <algorithm>
#include <nlohmann/json.hpp>

namespace platform {

// NaN fails value > 0 and becomes 0.
void Image::SetFillAmount(float value) { fillAmount = value > 0 ? std::min(value, 1.0f) : 0.0f; }

void Image::DescribeState(nlohmann::ordered_json& out) const {
    out["sprite"] = sprite.name;
    Graphic::DescribeState(out);
    if (fill != ImageFill::None) out["fillAmount"] = fillAmount;
}

}  // namespace platform
