/*
 * Works out how opaque a graphic is drawn and describes its colour and pointer setting.
 */
#include "platform/widgets/Graphic.h"

#include <nlohmann/json.hpp>

#include "platform/core/GameObject.h"
#include "platform/widgets/CanvasGroup.h"

namespace platform {

float Graphic::EffectiveAlpha() const {
    const float groups = ObjectPtr() ? CanvasGroup::EffectiveAlpha(Object()) : 1.0f;
    // The colour's own alpha is not clamped here, unlike that of the groups.
    return color.a * groups;
}

void Graphic::DescribeState(nlohmann::ordered_json& out) const {
    out["color"] = color.ToHex();
    // Written only when off, so a missing key means true.
    if (!raycastTarget) out["raycastTarget"] = false;
}

}  // namespace platform
