#pragma once
// Tints a whole subtree: every graphic drawn at or below its object has its colour multiplied by
// `tint` on top of its own colour (channels above 1 brighten), the way a canvas group multiplies
// alpha. Controls show hover, pressed and disabled looks through it without touching the colours
// the game sets on their images. A group applies only while its component is enabled.
#include "platform/core/Component.h"
#include "platform/widgets/Color.h"

namespace platform {

class TintGroup : public ComponentOf<TintGroup> {
public:
    Color tint = Color::White();
};

}  // namespace platform
