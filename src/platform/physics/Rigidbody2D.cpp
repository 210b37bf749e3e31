#include "platform/physics/Rigidbody2D.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include <box2d/b2_body.h>
#include <box2d/b2_fixture.h>
#include <box2d/b2_world.h>
#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <nlohmann/json.hpp>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/physics/Box2DUnits.h"
#include "platform/physics/Physics2D.h"
#include "platform/physics/PhysicsLayout.h"

namespace platform {

namespace {

b2BodyType ToBox2D(RigidbodyType2D type) {
    switch (type) {
        case RigidbodyType2D::Kinematic: return b2_kinematicBody;
        case RigidbodyType2D::Static: return b2_staticBody;
        case RigidbodyType2D::Dynamic: break;
    }
    return b2_dynamicBody;
}

}  // namespace

// The body and its registration are not copied: two components sharing one body would both destroy
// it. Pending velocity, force and moves are left behind too.
Rigidbody2D::Rigidbody2D(const Rigidbody2D& other) : ComponentOf(other), settings(other.settings) {}

Rigidbody2D::~Rigidbody2D() { LeaveWorld(); }

void Rigidbody2D::SetBodyType(RigidbodyType2D value) {
    if (settings.bodyType == value) return;
    settings.bodyType = value;
    ApplySettings();
}

void Rigidbody2D::SetMass(float value) {
    if (!std::isfinite(value)) {
        Log::Warning(Describe() + ": refused a non-finite mass");
        return;
    }
    // Zero and negative masses are raised to MinMass rather than refused.
    value = std::max(value, MinMass);
    if (settings.mass == value) return;
    settings.mass = value;
    ApplyMass();
}

void Rigidbody2D::SetLinearDrag(float value) {
    if (!std::isfinite(value)) return;
    value = std::max(value, 0.0f);
    if (settings.linearDrag == value) return;
    settings.linearDrag = value;
    ApplySettings();
}

void Rigidbody2D::SetGravityScale(float value) {
    if (!std::isfinite(value) || settings.gravityScale == value) return;
    settings.gravityScale = value;
    ApplySettings();
}

void Rigidbody2D::SetFreezeRotation(bool value) {
    if (settings.freezeRotation == value) return;
    settings.freezeRotation = value;
    ApplySettings();
}

glm::vec2 Rigidbody2D::Velocity() const { return body ? ToUnits(body->GetLinearVelocity()) : pendingVelocity; }

void Rigidbody2D::SetVelocity(glm::vec2 value) {
    if (!IsFinite(value)) {
        Log::Warning(Describe() + ": refused a non-finite velocity");
        return;
    }
    if (glm::length(value) > Physics2D::MaxSpeed)
        Log::Warning(Describe() + ": a speed above Physics2D::MaxSpeed is capped by every step");
    if (body)
        body->SetLinearVelocity(ToMetres(value));
    else
        pendingVelocity = value;
}

void Rigidbody2D::AddForce(glm::vec2 force) {
    if (!IsFinite(force)) {
        Log::Warning(Describe() + ": refused a non-finite force");
        return;
    }
    // Box2D sums forces until its next step and clears them after it: exactly "over one step".
    if (body)
        body->ApplyForceToCenter(ToMetres(force), true);
    else
        pendingForce += force;
}

void Rigidbody2D::MovePosition(glm::vec2 position) {
    // The move waits for the next step, and a later call before then replaces it.
    if (IsFinite(position)) pendingMove = position;
}

glm::vec2 Rigidbody2D::Position() const {
    if (body) return ToUnits(body->GetPosition());
    return ObjectPtr() ? PhysicsLayout::PivotPoint(Object()) : glm::vec2{0, 0};
}

void Rigidbody2D::DescribeState(nlohmann::ordered_json& out) const {
    const glm::vec2 velocity = Velocity();
    out["velocity"] = {velocity.x, velocity.y};
}

void Rigidbody2D::CreateBody() {
    // Recording the point here keeps the first FollowLayout from taking the starting position for
    // a move.
    syncedPoint = PhysicsLayout::PivotPoint(Object());
    b2BodyDef definition;
    definition.type = ToBox2D(settings.bodyType);
    definition.position = ToMetres(syncedPoint);
    definition.angle = glm::roll(Object().localRotation);
    definition.linearVelocity = ToMetres(pendingVelocity);
    definition.userData.pointer = reinterpret_cast<uintptr_t>(this);
    body = physics->World().CreateBody(&definition);
    ApplySettings();
    if (pendingForce != glm::vec2{0, 0}) body->ApplyForceToCenter(ToMetres(pendingForce), true);
    // Cleared once handed over, so enabling the component again does not apply them twice.
    pendingVelocity = pendingForce = {0, 0};
}

void Rigidbody2D::DestroyBody() {
    if (!body) return;
    // A body enabled again starts at rest, like a new one.
    physics->World().DestroyBody(body);
    body = nullptr;
    pendingMove.reset();
    restoreVelocity.reset();
}

void Rigidbody2D::ApplySettings() {
    if (!body) return;
    body->SetType(ToBox2D(settings.bodyType));
    body->SetFixedRotation(settings.freezeRotation);
    body->SetLinearDamping(settings.linearDrag);
    body->SetGravityScale(settings.gravityScale);
    // Last on purpose: Box2D recomputes the mass from the fixtures when the type or the fixed
    // rotation changes, which would replace the set mass.
    ApplyMass();
}

void Rigidbody2D::ApplyMass() {
    if (!body) return;
    // The shapes give the centre and the spread of the mass; the set mass gives its amount.
    b2MassData total;
    total.mass = 0;
    total.center.SetZero();
    total.I = 0;
    for (const b2Fixture* fixture = body->GetFixtureList(); fixture; fixture = fixture->GetNext()) {
        b2MassData part;
        // Density 1 makes each part's mass proportional to its area; the inertia is about the
        // body's origin, as SetMassData expects.
        fixture->GetShape()->ComputeMass(&part, 1);
        total.mass += part.mass;
        total.center += part.mass * part.center;
        total.I += part.I;
    }
    if (total.mass > 0) {
        total.center *= 1 / total.mass;
        // Parts of mass 1 at x 0 and 3 at x 4 put the centre at 12 / 4 = 3; with a set mass of 2
        // the inertia is scaled by 2 / 4. Without shapes this is skipped, which avoids a division
        // by zero and leaves the centre at the origin.
        total.I *= settings.mass / total.mass;
    }
    total.mass = settings.mass;
    body->SetMassData(&total);
}

void Rigidbody2D::FollowLayout() {
    if (!body) return;
    const glm::vec2 point = PhysicsLayout::PivotPoint(Object());
    // Exact comparison works because the stored point came from the same PivotPoint calculation.
    // Only the point is followed; the angle stays the body's own.
    if (point == syncedPoint) return;
    body->SetTransform(ToMetres(point), body->GetAngle());
    syncedPoint = point;
}

void Rigidbody2D::BeforeStep(float seconds) {
    if (!body || !pendingMove) return;
    const b2Vec2 target = ToMetres(*pendingMove);
    if (settings.bodyType == RigidbodyType2D::Kinematic && seconds > 0) {
        restoreVelocity = Velocity();
        // A kinematic body travels to the target during the step instead of jumping there: 0.1 m
        // in 0.02 s needs 5 m/s. Its own velocity is kept aside for AfterStep. Other body types,
        // or a step of zero length, are placed directly.
        body->SetLinearVelocity((1 / seconds) * (target - body->GetPosition()));
    } else {
        body->SetTransform(target, body->GetAngle());
    }
}

void Rigidbody2D::AfterStep() {
    if (!body) return;
    if (restoreVelocity) body->SetLinearVelocity(ToMetres(*std::exchange(restoreVelocity, std::nullopt)));
    const bool moved = std::exchange(pendingMove, std::nullopt).has_value();
    // A static body has nothing new to write unless MovePosition placed it.
    if (settings.bodyType == RigidbodyType2D::Static && !moved) return;
    WriteBack();
}

void Rigidbody2D::WriteBack() {
    GameObject& object = Object();
    PhysicsLayout::MovePivotTo(object, ToUnits(body->GetPosition()));
    if (!settings.freezeRotation) object.localRotation = glm::angleAxis(body->GetAngle(), glm::vec3{0, 0, 1});
    // Read back from the layout instead of reusing the body's position: rounding could make the
    // two differ, and FollowLayout would then see a move that nobody made.
    syncedPoint = PhysicsLayout::PivotPoint(object);
}

}  // namespace platform
