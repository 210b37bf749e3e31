#include "platform/scene3d/Viewport3D.h"

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/core/GameObject.h"

namespace platform {

glm::mat4 LocalMatrix(const GameObject& object) {
    return glm::translate(glm::mat4(1), object.localPosition) * glm::mat4_cast(object.localRotation) *
           glm::scale(glm::mat4(1), object.localScale);
}

glm::mat4 Viewport3D::View() const { return glm::lookAt(cameraPosition, cameraTarget, glm::vec3(0, 1, 0)); }

glm::mat4 Viewport3D::Projection(float aspect) const {
    return glm::perspective(glm::radians(fieldOfView), aspect, nearPlane, farPlane);
}

std::optional<glm::vec2> Viewport3D::CanvasPointOf(const GameObject& descendant, glm::vec3 point) const {
    // The viewport's own transform is not part of its scene, as when it draws.
    glm::vec4 at(point, 1);
    const GameObject* object = &descendant;
    for (; object && object != &Object(); object = object->Parent()) at = LocalMatrix(*object) * at;
    if (!object) return std::nullopt;
    const Rect rect = Object().WorldRect();
    if (rect.width <= 0 || rect.height <= 0) return std::nullopt;
    const glm::vec4 clip = Projection(rect.width / rect.height) * View() * at;
    if (clip.w <= 0) return std::nullopt;
    const glm::vec2 device = glm::vec2(clip) / clip.w;
    return glm::vec2(rect.x, rect.y) + (device + 1.0f) * 0.5f * glm::vec2(rect.width, rect.height);
}

void Viewport3D::DescribeState(nlohmann::ordered_json& out) const {
    out["cameraPosition"] = {cameraPosition.x, cameraPosition.y, cameraPosition.z};
    out["cameraTarget"] = {cameraTarget.x, cameraTarget.y, cameraTarget.z};
    out["fieldOfView"] = fieldOfView;
}

}  // namespace platform
