#pragma once
// Where scene objects sit in the physics worlds. The 2D world uses canvas units: an object's point is
// its pivot on the canvas, placed without scale (drawing scale never moves or resizes a body). The 3D
// world uses the pose composed from the local position, rotation and scale of the object's ancestors.
#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace platform {

class GameObject;

struct Pose3D {
    glm::vec3 position{0, 0, 0};
    glm::quat rotation{1, 0, 0, 0};
    // Per-axis product of the ancestors' scales: exact while scaled objects are not rotated
    // against their parents, which is all the 3D scenes need.
    glm::vec3 scale{1, 1, 1};
    bool operator==(const Pose3D&) const = default;
};

class PhysicsLayout {
public:
    // The object's pivot on the canvas, in interface units.
    static glm::vec2 PivotPoint(const GameObject& object);
    // Shifts the anchored position so the pivot lands on `point`.
    static void MovePivotTo(GameObject& object, glm::vec2 point);
    // The pivot of `node` relative to the pivot of `ancestor` (which must be `node` or above it). It does
    // not depend on where the ancestor is, so it stays bit-identical while the ancestor moves.
    static glm::vec2 PivotOffsetWithin(const GameObject& node, const GameObject& ancestor);

    static Pose3D WorldPose(const GameObject& object);
    // Sets the local rotation (and, when `withPosition`, the local position) so the object's world
    // pose matches `pose`; the scale is left alone.
    static void SetWorldPose(GameObject& object, const Pose3D& pose, bool withPosition);
};

}  // namespace platform
