#include "platform/physics/Physics3D.h"

#include <algorithm>

#include <BulletCollision/CollisionShapes/btEmptyShape.h>
#include <btBulletDynamicsCommon.h>
#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/physics/BoxCollider3D.h"
#include "platform/physics/BulletConversions.h"
#include "platform/physics/Rigidbody3D.h"
#include "platform/physics/WorldMemberLife.h"

namespace platform {

// The world keeps plain pointers to the four parts passed to it. They are declared before it in
// the class, so they are built earlier and destroyed later; keep that order.
Physics3D::Physics3D()
    : configuration(std::make_unique<btDefaultCollisionConfiguration>()),
      dispatcher(std::make_unique<btCollisionDispatcher>(configuration.get())),
      broadphase(std::make_unique<btDbvtBroadphase>()),
      solver(std::make_unique<btSequentialImpulseConstraintSolver>()),
      world(std::make_unique<btDiscreteDynamicsWorld>(dispatcher.get(), broadphase.get(), solver.get(),
                                                      configuration.get())),
      bodyShape(std::make_unique<btEmptyShape>()) {
    world->setGravity(btVector3(0, 0, 0));
}

// Remove erases from the list being emptied, so the loops take the last entry until none is left
// instead of iterating.
Physics3D::~Physics3D() {
    // Whatever is still registered lets go first: the world must not outlive a body it holds, nor a
    // component keep a pointer to a world that is gone.
    while (!bodies.empty()) Remove(*bodies.back());
    while (!colliders.empty()) Remove(*colliders.back());
}

Physics3D* Physics3D::Of(const Component& component) {
    Scene* scene = component.GetScene();
    Physics3D* found = scene ? scene->GetSystem<Physics3D>() : nullptr;
    if (!found) Log::Warning(component.Describe() + " is not simulated: its scene has no Physics3D");
    return found;
}

glm::vec3 Physics3D::Gravity() const { return ToGlm(world->getGravity()); }

void Physics3D::SetGravity(glm::vec3 value) {
    if (IsFinite(value)) world->setGravity(ToBullet(value));
}

void Physics3D::FixedStep(double seconds) {
    const auto step = static_cast<btScalar>(seconds);
    for (Rigidbody3D* body : bodies) body->FollowObject();
    // No substeps: exactly one step of the given length.
    world->stepSimulation(step, 0);
    for (Rigidbody3D* body : bodies) body->AfterStep(step);
}

std::optional<RaycastHit3D> Physics3D::Raycast(glm::vec3 origin, glm::vec3 direction, float maxDistance) {
    if (!IsFinite(origin) || !IsFinite(direction) || direction == glm::vec3{0, 0, 0} || !(maxDistance >= 0)) {
        Log::Warning("Physics3D::Raycast ignored a ray with an invalid origin, direction or distance");
        return std::nullopt;
    }
    for (BoxCollider3D* collider : colliders) collider->Sync();
    const float reach = std::min(maxDistance, ReachFrom(origin));
    if (reach <= 0) return std::nullopt;
    const glm::vec3 unit = glm::normalize(direction);
    const btVector3 from = ToBullet(origin);
    const btVector3 to = ToBullet(origin + unit * reach);
    btCollisionWorld::ClosestRayResultCallback callback(from, to);
    callback.m_collisionFilterGroup = RayGroup;
    callback.m_collisionFilterMask = BoxGroup;
    world->rayTest(from, to, callback);
    if (!callback.hasHit()) return std::nullopt;
    auto* collider = static_cast<BoxCollider3D*>(callback.m_collisionObject->getUserPointer());
    const float distance = callback.m_closestHitFraction * reach;
    return RaycastHit3D{collider, collider->ObjectPtr(), origin + unit * distance, ToGlm(callback.m_hitNormalWorld),
                        distance};
}

float Physics3D::ReachFrom(glm::vec3 origin) const {
    // An unlimited ray is cut just past the farthest box, so the hit distance keeps its precision.
    float reach = 0;
    for (const BoxCollider3D* collider : colliders) {
        btVector3 low;
        btVector3 high;
        collider->collisionObject->getCollisionShape()->getAabb(collider->collisionObject->getWorldTransform(), low,
                                                                high);
        const glm::vec3 lowOffset = glm::abs(ToGlm(low) - origin);
        const glm::vec3 highOffset = glm::abs(ToGlm(high) - origin);
        reach = std::max(reach, glm::length(glm::max(lowOffset, highOffset)));
    }
    return reach > 0 ? reach + 1 : 0;
}

void Physics3D::Add(Rigidbody3D& body) {
    body.physics = this;
    body.CreateBody();
    bodies.push_back(&body);
}

void Physics3D::Remove(Rigidbody3D& body) {
    body.DestroyBody();
    body.physics = nullptr;
    std::erase(bodies, &body);
}

void Physics3D::Add(BoxCollider3D& collider) {
    collider.physics = this;
    collider.CreateObject();
    colliders.push_back(&collider);
}

// The Bullet object is destroyed while the collider still points to this system.
void Physics3D::Remove(BoxCollider3D& collider) {
    collider.DestroyObject();
    collider.physics = nullptr;
    std::erase(colliders, &collider);
}

template class WorldMember<Rigidbody3D, Physics3D>;
template class WorldMember<BoxCollider3D, Physics3D>;

}  // namespace platform
