#pragma once
// A 3D body that turns its object: created from the object's pose when enabled, stepped by the scene's
// Physics3D, its rotation (and position, when allowed to move) written back to the object's local
// transform after every step; destroyed when disabled. Setting the object's local rotation from
// outside moves the body with it at the next step.
//
// Units: radians, radians/s about world axes, torque in kg·units²/s². A torque added with AddTorque acts
// during the next fixed step only and changes the angular velocity by inertia⁻¹ · torque · h (h = 0.02 s).
// After every step the angular velocity keeps 1 / (1 + h·angularDrag) of itself and is capped at
// maxAngularVelocity. The inertia tensor is diagonal in the body's own axes (its rotation is identity).
#include <memory>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "platform/core/Component.h"
#include "platform/physics/PhysicsLayout.h"
#include "platform/physics/WorldMember.h"

class btRigidBody;

namespace platform {

class Physics3D;

class Rigidbody3D : public ComponentOf<Rigidbody3D, WorldMember<Rigidbody3D, Physics3D>> {
public:
    Rigidbody3D();
    // A copy takes the settings only; it gets its own body when it is enabled.
    Rigidbody3D(const Rigidbody3D& other);
    ~Rigidbody3D() override;

    float Mass() const { return settings.mass; }
    // Clamped to at least MinMass; a non-finite value is refused.
    void SetMass(float value);
    glm::vec3 InertiaTensor() const { return settings.inertiaTensor; }
    // Each entry clamped to at least MinInertia.
    void SetInertiaTensor(glm::vec3 value);
    float AngularDrag() const { return settings.angularDrag; }
    void SetAngularDrag(float value);
    void SetMaxAngularVelocity(float value);
    // Held in place (the default) or free to move.
    void SetFreezePosition(bool value);

    glm::vec3 AngularVelocity() const;
    void SetAngularVelocity(glm::vec3 value);
    void AddTorque(glm::vec3 torque);
    glm::vec3 Velocity() const;
    // Ignored while the position is frozen.
    void SetVelocity(glm::vec3 value);
    // Sets the object's local rotation and puts the body in that pose at once, keeping its spin.
    void SetRotation(glm::quat localRotation);

    bool IsSimulated() const { return body != nullptr; }

    static constexpr float MinMass = 1e-4f;
    static constexpr float MinInertia = 1e-6f;

private:
    friend class Physics3D;

    struct Settings {
        float mass = 1;
        glm::vec3 inertiaTensor{1, 1, 1};
        float angularDrag = 0.05f;
        float maxAngularVelocity = 7;
        bool freezePosition = true;
    };

    void CreateBody();
    void DestroyBody();
    void ApplySettings();
    // Before a step: if something moved or turned the object, the body jumps after it.
    void FollowObject();
    // After a step: drag, the spin cap, and the write-back to the object.
    void AfterStep(float seconds);

    Settings settings;
    std::unique_ptr<btRigidBody> body;
    Pose3D syncedPose;
    // Kept while there is no body, handed over when it is created.
    glm::vec3 pendingAngularVelocity{0, 0, 0};
    glm::vec3 pendingTorque{0, 0, 0};
};

}  // namespace platform
