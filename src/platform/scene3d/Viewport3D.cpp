/*
 * Puts the camera's position, target and field of view into the state dump, leaving out clip
 * planes and lighting.
 */
#include "platform/scene3d/Viewport3D.h"

namespace platform {

void Viewport3D::DescribeState(nlohmann::ordered_json& out) const {
    out["cameraPosition"] = {cameraPosition.x, cameraPosition.y, cameraPosition.z};
    out["cameraTarget"] = {cameraTarget.x, cameraTarget.y, cameraTarget.z};
    out["fieldOfView"] = fieldOfView;
}

}  // namespace platform
