#pragma once
// The surface a skin is given after its pattern: matte grain, a gloss highlight, brushed metal with
// a specular band, a rainbow holographic sheen, or glittering foil. Unknown finishes leave it matte.
#include <string_view>

#include "art/Canvas.h"
#include "art/SkinStyle.h"

namespace art {

void ApplyFinish(Canvas& canvas, std::string_view finish, const StyleContext& context);

}  // namespace art
