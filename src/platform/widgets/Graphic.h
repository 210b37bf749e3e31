#pragma once
// The base of everything drawn on the canvas (Text, Image): a colour and whether it takes pointer
// input. PointerInput hits only active, enabled graphics with raycastTarget set.
#include "platform/core/Component.h"
#include "platform/widgets/Color.h"

namespace platform {

class Graphic : public Component {
public:
    Color color = Color::White();
    bool raycastTarget = true;

    // The colour's alpha times the alpha of every canvas group above: how opaque it is drawn.
    float EffectiveAlpha() const;
    void DescribeState(nlohmann::ordered_json& out) const override;
};

}  // namespace platform
