#include "platform/physics/BoxCollider2D.h"

#include <cmath>

#include <box2d/b2_body.h>
#include <box2d/b2_fixture.h>
#include <box2d/b2_polygon_shape.h>
#include <box2d/b2_world.h>

#include "platform/core/GameObject.h"
#include "platform/physics/Box2DUnits.h"
#include "platform/physics/Physics2D.h"
#include "platform/physics/PhysicsLayout.h"
#include "platform/physics/Rigidbody2D.h"

namespace platform {

namespace {

// NaN and infinity become MinSize, and a negative extent counts by its magnitude: -40 gives 40,
// 0.2 gives 1.
float SafeExtent(float value) {
    return std::isfinite(value) ? std::max(std::abs(value), BoxCollider2D::MinSize) : BoxCollider2D::MinSize;
}

}  // namespace

// Copies the settings only. Registration, fixture and built shape start empty, so a clone does not
// share the original's Box2D objects.
BoxCollider2D::BoxCollider2D(const BoxCollider2D& other)
    : ComponentOf(other), size(other.size), offset(other.offset), isTrigger(other.isTrigger) {}

BoxCollider2D::~BoxCollider2D() { LeaveWorld(); }

BoxCollider2D* BoxCollider2D::FromFixture(b2Fixture& fixture) {
    return reinterpret_cast<BoxCollider2D*>(fixture.GetUserData().pointer);
}

void BoxCollider2D::Sync(b2World& world) {
    const Shape desired = DesiredShape();
    if (!fixture || !(desired == built)) {
        Build(world, desired);
        return;
    }
    // A box on a Rigidbody2D is carried by that body; only a standalone one has to be moved here.
    if (!ownBody) return;
    const glm::vec2 point = PhysicsLayout::PivotPoint(Object());
    if (point == ownBodyPoint) return;
    ownBody->SetTransform(ToMetres(point), 0);
    ownBodyPoint = point;
}

BoxCollider2D::Shape BoxCollider2D::DesiredShape() const {
    const GameObject& object = Object();
    const Rect rect = object.LocalRect();
    Shape shape;
    shape.owner = FindOwner();
    const glm::vec2 pivot =
        shape.owner ? PhysicsLayout::PivotOffsetWithin(object, shape.owner->Object()) : glm::vec2{0, 0};
    // The box sits on the centre of the layout rectangle, which is the pivot only for a centred pivot.
    const glm::vec2 rectSize{rect.width, rect.height};
    const glm::vec2 shift = IsFinite(offset) ? offset : glm::vec2{0, 0};
    // With pivot (0, 0) and a 100 x 40 rectangle the centre lies (50, 20) from the pivot. The
    // rectangle counts here even when `size` overrides the box's extent.
    shape.center = pivot + (glm::vec2{0.5f, 0.5f} - object.rect.pivot) * rectSize + shift;
    const glm::vec2 boxSize = size.value_or(rectSize);
    shape.size = {SafeExtent(boxSize.x), SafeExtent(boxSize.y)};
    shape.isTrigger = isTrigger;
    return shape;
}

// Starts at the box's own object and climbs. A Rigidbody2D that has no Box2D body, or belongs to
// another physics system, is passed over and the search continues upward.
Rigidbody2D* BoxCollider2D::FindOwner() const {
    for (const GameObject* node = &Object(); node; node = node->Parent())
        for (const auto& component : node->Components())
            if (auto* body = dynamic_cast<Rigidbody2D*>(component.get());
                body && body->body && body->physics == physics)
                return body;
    return nullptr;
}

void BoxCollider2D::Build(b2World& world, const Shape& shape) {
    // Must come first: it detaches the box from its former owner, or drops its old static body,
    // while `built` still describes them.
    DestroyFixture();
    b2Body* target = shape.owner ? shape.owner->body : nullptr;
    if (!target) {
        ownBodyPoint = PhysicsLayout::PivotPoint(Object());
        b2BodyDef definition;
        definition.type = b2_staticBody;
        definition.position = ToMetres(ownBodyPoint);
        ownBody = world.CreateBody(&definition);
        target = ownBody;
    }
    b2PolygonShape box;
    const b2Vec2 halfSize = ToMetres(shape.size * 0.5f);
    box.SetAsBox(halfSize.x, halfSize.y, ToMetres(shape.center), 0);
    // No skin: a trigger fires on the box's own edge, not on Box2D's margin around it (5 units at this
    // scale). The margin only steadies solid boxes resting on each other, which interfaces do not have.
    box.m_radius = 0;
    b2FixtureDef definition;
    definition.shape = &box;
    definition.isSensor = shape.isTrigger;
    definition.density = 0;
    // FromFixture casts this back to the collider.
    definition.userData.pointer = reinterpret_cast<uintptr_t>(this);
    fixture = target->CreateFixture(&definition);
    built = shape;
    if (shape.owner) shape.owner->ApplyMass();
}

void BoxCollider2D::DestroyFixture() {
    if (fixture) {
        fixture->GetBody()->DestroyFixture(fixture);
        fixture = nullptr;
        // The former owner's mass is reapplied once the fixture is gone, so this has to happen
        // before `built` is cleared.
        if (built.owner) built.owner->ApplyMass();
    }
    if (ownBody) {
        ownBody->GetWorld()->DestroyBody(ownBody);
        ownBody = nullptr;
    }
    built = {};
}

}  // namespace platform
