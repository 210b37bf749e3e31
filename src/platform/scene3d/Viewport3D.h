#pragma once
// A window into 3D on the interface: the object's layout rectangle shows its subtree's meshes
// (MeshRenderer on descendants) through a perspective camera, lit by one directional light. The
// subtree's transforms are taken relative to this object; its own 3D transform is not used. The
// background stays whatever the interface drew under the rectangle.
#include <optional>

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <nlohmann/json.hpp>

#include "platform/core/Component.h"
#include "platform/widgets/Color.h"

namespace platform {

class GameObject;

// An object's own 3D transform: position, then rotation, then scale.
glm::mat4 LocalMatrix(const GameObject& object);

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

    glm::mat4 View() const;
    // For a rectangle of width / height `aspect`.
    glm::mat4 Projection(float aspect) const;
    // Where a point given in `descendant`'s own 3D space shows on the canvas, drawn in this
    // viewport's rectangle as it is now; none for an object outside the viewport's subtree or a
    // point behind the camera.
    std::optional<glm::vec2> CanvasPointOf(const GameObject& descendant, glm::vec3 point) const;

    void DescribeState(nlohmann::ordered_json& out) const override;
};

}  // namespace platform
