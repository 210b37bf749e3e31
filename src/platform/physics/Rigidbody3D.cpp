#include "platform/physics/Rigidbody3D.h"

#include <algorithm>
#include <cmath>

#include <btBulletDynamicsCommon.h>
#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/physics/BulletConversions.h"
#include "platform/physics/Physics3D.h"

namespace platform {

Rigidbody3D::Rigidbody3D() = default;

Rigidbody3D::Rigidbody3D(const Rigidbody3D& other) : ComponentOf(other), settings(other.settings) {}

Rigidbody3D::~Rigidbody3D() { LeaveWorld(); }

void Rigidbody3D::SetMass(float value) {
    if (!std::isfinite(value)) {
        Log::Warning(Describe() + ": refused a non-finite mass");
        return;
    }
    value = std::max(value, MinMass);
    if (settings.mass == value) return;
    settings.mass = value;
    ApplySettings();
}

void Rigidbody3D::SetInertiaTensor(glm::vec3 value) {
    if (!IsFinite(value)) {
        Log::Warning(Describe() + ": refused a non-finite inertia tensor");
        return;
    }
    // Bullet takes a zero entry as infinite inertia, an axis that cannot turn, so the floor keeps
    // all three axes free.
    value = glm::max(value, glm::vec3(MinInertia));
    if (settings.inertiaTensor == value) return;
    settings.inertiaTensor = value;
    ApplySettings();
}

void Rigidbody3D::SetAngularDrag(float value) {
    // Not pushed to the body: AfterStep reads the value itself, so a change counts from the next
    // step.
    if (std::isfinite(value)) settings.angularDrag = std::max(value, 0.0f);
}

void Rigidbody3D::SetMaxAngularVelocity(float value) {
    // Infinity is allowed and means no cap.
    if (!std::isnan(value)) settings.maxAngularVelocity = std::max(value, 0.0f);
}

void Rigidbody3D::SetFreezePosition(bool value) {
    if (settings.freezePosition == value) return;
    settings.freezePosition = value;
    ApplySettings();
}

glm::vec3 Rigidbody3D::AngularVelocity() const {
    return body ? ToGlm(body->getAngularVelocity()) : pendingAngularVelocity;
}

void Rigidbody3D::SetAngularVelocity(glm::vec3 value) {
    if (!IsFinite(value)) {
        Log::Warning(Describe() + ": refused a non-finite angular velocity");
        return;
    }
    if (body)
        body->setAngularVelocity(ToBullet(value));
    else
        pendingAngularVelocity = value;
}

void Rigidbody3D::AddTorque(glm::vec3 torque) {
    if (!IsFinite(torque)) {
        Log::Warning(Describe() + ": refused a non-finite torque");
        return;
    }
    // Bullet sums torques until its next step and clears them after it: exactly "over one step".
    if (body)
        body->applyTorque(ToBullet(torque));
    else
        pendingTorque += torque;
}

glm::vec3 Rigidbody3D::Velocity() const { return body ? ToGlm(body->getLinearVelocity()) : glm::vec3{0, 0, 0}; }

void Rigidbody3D::SetVelocity(glm::vec3 value) {
    if (body && !settings.freezePosition && IsFinite(value)) body->setLinearVelocity(ToBullet(value));
}

void Rigidbody3D::SetRotation(glm::quat localRotation) {
    const float length = glm::length(localRotation);
    if (!std::isfinite(length) || length == 0) {
        Log::Warning(Describe() + ": refused an invalid rotation");
        return;
    }
    Object().localRotation = localRotation / length;
    FollowObject();
}

void Rigidbody3D::CreateBody() {
    // Taken first, so that the next FollowObject sees no difference unless the object has moved
    // since.
    syncedPose = PhysicsLayout::WorldPose(Object());
    btRigidBody::btRigidBodyConstructionInfo info(settings.mass, nullptr, physics->bodyShape.get(),
                                                  ToBullet(settings.inertiaTensor));
    info.m_startWorldTransform = ToBullet(syncedPose);
    body = std::make_unique<btRigidBody>(info);
    // Without the gyroscopic term a torque changes the spin by exactly inertia⁻¹ · torque · h.
    body->setFlags(0);
    // A sleeping body stops dead: a slow spin must go on decaying by drag instead.
    body->setActivationState(DISABLE_DEACTIVATION);
    // Mask 0 matches no group, so the body makes no contacts and is only integrated.
    physics->World().addRigidBody(body.get(), BodyGroup, 0);
    ApplySettings();
    body->setAngularVelocity(ToBullet(pendingAngularVelocity));
    if (pendingTorque != glm::vec3{0, 0, 0}) body->applyTorque(ToBullet(pendingTorque));
    // Cleared so that a later enable does not hand over the same spin and torque again.
    pendingAngularVelocity = pendingTorque = {0, 0, 0};
}

void Rigidbody3D::DestroyBody() {
    if (!body) return;
    // A body enabled again starts at rest, like a new one.
    physics->World().removeRigidBody(body.get());
    body.reset();
}

void Rigidbody3D::ApplySettings() {
    if (!body) return;
    body->setMassProps(settings.mass, ToBullet(settings.inertiaTensor));
    // setMassProps changes only the inertia in body axes; the world-axes tensor that turns torque
    // into spin is recomputed here.
    body->updateInertiaTensor();
    body->setLinearFactor(settings.freezePosition ? btVector3(0, 0, 0) : btVector3(1, 1, 1));
    // A zero factor keeps forces from moving the body but leaves its present velocity, which would
    // carry it on.
    if (settings.freezePosition) body->setLinearVelocity(btVector3(0, 0, 0));
}

void Rigidbody3D::FollowObject() {
    if (!body) return;
    const Pose3D pose = PhysicsLayout::WorldPose(Object());
    if (pose == syncedPose) return;
    body->setCenterOfMassTransform(ToBullet(pose));
    syncedPose = pose;
}

void Rigidbody3D::AfterStep(float seconds) {
    if (!body) return;
    // With drag 0.05 and h = 0.02 a spin of 10 rad/s is divided by 1.001 to about 9.99, then the
    // default cap of 7 scales it to 7 about the same axis. The division by speed happens only when
    // speed exceeds a cap of at least 0, so the divisor is never zero.
    btVector3 spin = body->getAngularVelocity() / (1 + seconds * settings.angularDrag);
    const btScalar speed = spin.length();
    if (speed > settings.maxAngularVelocity) spin *= settings.maxAngularVelocity / speed;
    body->setAngularVelocity(spin);
    const btTransform& transform = body->getWorldTransform();
    Pose3D pose;
    pose.position = ToGlm(transform.getOrigin());
    pose.rotation = ToGlm(transform.getRotation());
    GameObject& object = Object();
    PhysicsLayout::SetWorldPose(object, pose, !settings.freezePosition);
    // Read back from the object, not copied from `pose`: the trip through the local transform can
    // round, and a frozen position is not taken over, so the two may differ and FollowObject would
    // take that for an outside move.
    syncedPose = PhysicsLayout::WorldPose(object);
}

}  // namespace platform
