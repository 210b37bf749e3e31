/*
 * Writes the camera's field of view, projection kind and pixel size into the state dump.
 */
#include "platform/widgets/Camera.h"

#include <nlohmann/json.hpp>

namespace platform {

void Camera::DescribeState(nlohmann::ordered_json& out) const {
    out["fieldOfView"] = fieldOfView;
    out["orthographic"] = orthographic;
    out["pixelWidth"] = pixelWidth;
    out["pixelHeight"] = pixelHeight;
}

}  // namespace platform
