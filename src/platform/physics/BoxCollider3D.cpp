#include "platform/physics/BoxCollider3D.h"

#include <btBulletDynamicsCommon.h>
#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include "platform/core/GameObject.h"
#include "platform/physics/BulletConversions.h"
#include "platform/physics/Physics3D.h"

namespace platform {

BoxCollider3D::BoxCollider3D() = default;

BoxCollider3D::BoxCollider3D(const BoxCollider3D& other) : ComponentOf(other), size(other.size), center(other.center) {}

BoxCollider3D::~BoxCollider3D() { LeaveWorld(); }

void BoxCollider3D::CreateObject() {
    collisionObject = std::make_unique<btCollisionObject>();
    collisionObject->setUserPointer(this);
    collisionObject->setCollisionFlags(btCollisionObject::CF_STATIC_OBJECT | btCollisionObject::CF_NO_CONTACT_RESPONSE);
    // Placed before it is added, because Bullet reads the shape and transform to compute the
    // bounds on entry.
    Place(DesiredPlacement());
    physics->World().addCollisionObject(collisionObject.get(), BoxGroup, RayGroup);
}

void BoxCollider3D::DestroyObject() {
    if (!collisionObject) return;
    // The world holds a raw pointer, so the object leaves it before being freed, and the shape
    // goes after the object that points to it.
    physics->World().removeCollisionObject(collisionObject.get());
    collisionObject.reset();
    shape.reset();
    placed = {};
}

void BoxCollider3D::Sync() {
    const Placement desired = DesiredPlacement();
    if (desired == placed) return;
    Place(desired);
    // Bullet's broadphase keeps its own bounds; without this, queries would still look for the box
    // at its old place.
    physics->World().updateSingleAabb(collisionObject.get());
}

BoxCollider3D::Placement BoxCollider3D::DesiredPlacement() const {
    // A size that is not finite becomes zero, which Place widens to MinSize.
    return {PhysicsLayout::WorldPose(Object()), IsFinite(size) ? size : glm::vec3{0, 0, 0},
            IsFinite(center) ? center : glm::vec3{0, 0, 0}};
}

void BoxCollider3D::Place(const Placement& placement) {
    const Pose3D& pose = placement.pose;
    // The shape depends on size and scale alone, so moving or turning the box reuses it. Size 20
    // at scale -2 gives an extent of 40.
    if (!shape || placement.size != placed.size || pose.scale != placed.pose.scale) {
        const glm::vec3 extent = glm::max(glm::abs(placement.size * pose.scale), glm::vec3(MinSize));
        shape = std::make_unique<btBoxShape>(ToBullet(extent * 0.5f));
        collisionObject->setCollisionShape(shape.get());
    }
    // Scale, then rotation, then position: centre (1, 0, 0) at scale 2, turned 90 degrees about z,
    // lies (0, 2, 0) from the position.
    const glm::vec3 worldCenter = pose.position + pose.rotation * (pose.scale * placement.center);
    collisionObject->setWorldTransform(btTransform(ToBullet(pose.rotation), ToBullet(worldCenter)));
    placed = placement;
}

}  // namespace platform
