#pragma once
// A window into 3D on the interface: the object's layout rectangle shows its subtree's meshes
// (MeshRenderer on descendants) through a perspective camera, lit by one directional light. The
// subtree's transforms are taken relative to this object; its own 3D transform is not used. The
// background stays whatever the interface drew under the rectangle.
#include <glm/vec3.hpp>

#include <nlohmann/json.hpp>

#include "platform/core/Component.h"
#include "platform/widgets/Color.h"

namespace platform {

class Viewport3D : public ComponentOf<Viewport3D> {
public:
    glm::vec3 cameraPosition{0, 0, 2};
    glm::vec3 cameraTarget{0, 0, 0};
    float fieldOfView = 35;  // vertical, degrees
    float nearPlane = 0.05f;
    float farPlane = 50;
    // Towards the light, in the viewport's space.
    glm::vec3 lightDirection{-0.35f, 0.6f, 0.72f};
    Color lightColor = Color::White();
    Color ambientColor{0.32f, 0.33f, 0.36f, 1};

    void DescribeState(nlohmann::ordered_json& out) const override;
};

}  // namespace platform
