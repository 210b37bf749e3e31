/*
 * Works out where objects sit for the physics worlds and moves them to where physics puts them.
 * The 2D half works on layout rectangles and pivots, the 3D half composes poses up the parent
 * chain and undoes that to write one back.
 */
#include "platform/physics/PhysicsLayout.h"

#include <vector>

#include "platform/core/GameObject.h"

namespace platform {

namespace {

glm::vec2 PivotOf(const Rect& rect, glm::vec2 pivot) {
    return {rect.x + rect.width * pivot.x, rect.y + rect.height * pivot.y};
}

}  // namespace

glm::vec2 PhysicsLayout::PivotPoint(const GameObject& object) { return PivotOf(object.LocalRect(), object.rect.pivot); }

void PhysicsLayout::MovePivotTo(GameObject& object, glm::vec2 point) {
    object.rect.anchoredPosition += point - PivotPoint(object);
}

glm::vec2 PhysicsLayout::PivotOffsetWithin(const GameObject& node, const GameObject& ancestor) {
    std::vector<const GameObject*> chain;
    // Collected from the node upwards and walked in reverse below, as a rectangle can be placed
    // only once its parent's is known. If both objects are the same, the chain is empty and the
    // offset is the origin.
    for (const GameObject* step = &node; step && step != &ancestor; step = step->Parent()) chain.push_back(step);
    // The ancestor's rectangle with its pivot at the origin; each step down places the next child in it.
    const Rect ancestorRect = ancestor.LocalRect();
    Rect rect{-ancestorRect.width * ancestor.rect.pivot.x, -ancestorRect.height * ancestor.rect.pivot.y,
              ancestorRect.width, ancestorRect.height};
    for (auto step = chain.rbegin(); step != chain.rend(); ++step) rect = (*step)->rect.Place(rect);
    return PivotOf(rect, node.rect.pivot);
}

Pose3D PhysicsLayout::WorldPose(const GameObject& object) {
    const GameObject* parent = object.Parent();
    const Pose3D base = parent ? WorldPose(*parent) : Pose3D{};
    // Scale first, then rotate, then shift: under a parent at (10, 0, 0), scaled by 2 and turned
    // 90 degrees about z, local (3, 0, 0) becomes (6, 0, 0), then (0, 6, 0), then (10, 6, 0).
    return {base.position + base.rotation * (base.scale * object.localPosition), base.rotation * object.localRotation,
            base.scale * object.localScale};
}

void PhysicsLayout::SetWorldPose(GameObject& object, const Pose3D& pose, bool withPosition) {
    const GameObject* parent = object.Parent();
    const Pose3D base = parent ? WorldPose(*parent) : Pose3D{};
    const glm::quat toLocal = glm::inverse(base.rotation);
    // Normalizing keeps rounding errors from building up over repeated writes.
    object.localRotation = glm::normalize(toLocal * pose.rotation);
    if (!withPosition) return;
    const glm::vec3 scaled = toLocal * (pose.position - base.position);
    // A flattened ancestor loses that axis: keep the local coordinate there rather than divide by zero.
    for (int axis = 0; axis < 3; ++axis)
        if (base.scale[axis] != 0) object.localPosition[axis] = scaled[axis] / base.scale[axis];
}

}  // namespace platform
