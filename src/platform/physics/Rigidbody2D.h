#pragma once
// A 2D body that moves its interface object: created at the object's pivot when enabled, stepped by the
// scene's Physics2D, written back to the object's anchored position after every step, destroyed when
// disabled. BoxCollider2Ds on the object and its children give it its shape.
//
// Units: positions in canvas units, velocities in units/s, mass in kg, forces in units·kg/s². A force F
// added with AddForce acts during the next fixed step only and changes the velocity by F / mass · h
// (h = 0.02 s) before that step's drag is applied. Linear drag k keeps 1 / (1 + h·k) of the speed per
// step, so a body let go at speed v0 travels v0 / k in total.
#include <optional>

#include <glm/vec2.hpp>

#include "platform/core/Component.h"
#include "platform/physics/WorldMember.h"

class b2Body;

namespace platform {

class Physics2D;

enum class RigidbodyType2D { Dynamic, Kinematic, Static };

class Rigidbody2D : public ComponentOf<Rigidbody2D, WorldMember<Rigidbody2D, Physics2D>> {
public:
    Rigidbody2D() = default;
    // A copy takes the settings only; it gets its own body when it is enabled.
    Rigidbody2D(const Rigidbody2D& other);
    ~Rigidbody2D() override;

    void SetBodyType(RigidbodyType2D value);
    float Mass() const { return settings.mass; }
    // Clamped to at least MinMass; a non-finite value is refused.
    void SetMass(float value);
    float LinearDrag() const { return settings.linearDrag; }
    void SetLinearDrag(float value);
    void SetGravityScale(float value);
    void SetFreezeRotation(bool value);

    glm::vec2 Velocity() const;
    void SetVelocity(glm::vec2 value);
    void AddForce(glm::vec2 force);
    // Dynamic and static bodies jump there at the start of the next step; a kinematic one travels
    // there during it, so the contacts on its way are reported.
    void MovePosition(glm::vec2 position);
    // Where the body is, in canvas units (the object's pivot, also before the body exists).
    glm::vec2 Position() const;

    // Whether the body takes part in the simulation right now.
    bool IsSimulated() const { return body != nullptr; }

    void DescribeState(nlohmann::ordered_json& out) const override;

    static constexpr float MinMass = 1e-4f;

private:
    friend class Physics2D;
    friend class BoxCollider2D;

    struct Settings {
        RigidbodyType2D bodyType = RigidbodyType2D::Dynamic;
        float mass = 1;
        float linearDrag = 0;
        float gravityScale = 1;
        bool freezeRotation = false;
    };

    void CreateBody();
    void DestroyBody();
    void ApplySettings();
    // Mass and rotational inertia from the attached shapes, scaled to the set mass.
    void ApplyMass();
    // Before a step or a ray cast: if something moved the object, the body jumps after it.
    void FollowLayout();
    // Starts a pending MovePosition.
    void BeforeStep(float seconds);
    // Ends a kinematic move and writes the body's position back to the layout.
    void AfterStep();
    void WriteBack();

    Settings settings;
    b2Body* body = nullptr;
    // The object's pivot when the body and the layout last agreed: a different pivot means the layout
    // was moved from outside and the body must follow.
    glm::vec2 syncedPoint{0, 0};
    std::optional<glm::vec2> pendingMove;
    std::optional<glm::vec2> restoreVelocity;
    // Kept while there is no body, handed over when it is created.
    glm::vec2 pendingVelocity{0, 0};
    glm::vec2 pendingForce{0, 0};
};

}  // namespace platform
