#include "platform/widgets/StickDeadZone.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

namespace platform {

glm::vec2 OutsideDeadZone(glm::vec2 position, float deadZone) {
    if (!std::isfinite(position.x) || !std::isfinite(position.y)) return {0, 0};
    const float reach = glm::length(position);
    if (reach <= deadZone || deadZone >= 1) return {0, 0};
    const float scaled = std::min((reach - deadZone) / (1 - deadZone), 1.0f);
    return position / reach * scaled;
}

}  // namespace platform
