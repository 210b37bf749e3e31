#include "platform/physics/Physics2D.h"

#include <algorithm>
#include <cmath>

#include <box2d/b2_body.h>
#include <box2d/b2_fixture.h>
#include <box2d/b2_world.h>
#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/SceneLifecycle.h"
#include "platform/physics/Box2DUnits.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/ITriggerHandler2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/physics/TriggerContactBuffer.h"
#include "platform/physics/WorldMemberLife.h"

namespace platform {

namespace {

// A fixture without a collider, such as one made directly through World(), is passed over, so
// MakeHit can use the collider without a null check.
bool Accepts(b2Fixture& fixture, QueryTriggers triggers) {
    return BoxCollider2D::FromFixture(fixture) && (triggers == QueryTriggers::Hit || !fixture.IsSensor());
}

// Box2D reports hits in no particular order but clips the ray to each one it is told about, so the
// last hit reported is the closest.
class ClosestHit : public b2RayCastCallback {
public:
    explicit ClosestHit(QueryTriggers triggers) : triggers(triggers) {}

    float ReportFixture(b2Fixture* candidate, const b2Vec2&, const b2Vec2& hitNormal, float hitFraction) override {
        // -1 tells Box2D to ignore this fixture and carry on with the ray unclipped.
        if (!Accepts(*candidate, triggers)) return -1;
        fixture = candidate;
        normal = hitNormal;
        fraction = hitFraction;
        return hitFraction;
    }

    QueryTriggers triggers;
    b2Fixture* fixture = nullptr;
    b2Vec2 normal{0, 0};
    float fraction = 1;
};

class ContainsPoint : public b2QueryCallback {
public:
    ContainsPoint(b2Vec2 point, QueryTriggers triggers) : point(point), triggers(triggers) {}

    bool ReportFixture(b2Fixture* candidate) override {
        // True continues the query. The bounding boxes only overlap roughly, so the exact shape
        // test decides.
        if (!Accepts(*candidate, triggers) || !candidate->TestPoint(point)) return true;
        fixture = candidate;
        // False ends the query: when several boxes contain the point, the first one reported wins.
        return false;
    }

    b2Vec2 point;
    QueryTriggers triggers;
    b2Fixture* fixture = nullptr;
};

RaycastHit2D MakeHit(b2Fixture& fixture, glm::vec2 point, glm::vec2 normal, float distance) {
    BoxCollider2D* collider = BoxCollider2D::FromFixture(fixture);
    return {collider, collider->ObjectPtr(), point, normal, distance};
}

void Notify(BoxCollider2D& own, BoxCollider2D& other, TriggerPhase phase) {
    // Handlers may add or remove components on this object, so walk handles taken beforehand.
    std::vector<Ref<Component>> targets;
    for (const auto& component : own.Object().Components()) targets.emplace_back(component.get());
    const Ref<BoxCollider2D> otherAlive(&other);
    for (const Ref<Component>& target : targets) {
        // Get gives null for a component destroyed by an earlier handler; the cast then yields
        // null too, and the check below skips it. The other box is checked again on each pass for
        // the same reason.
        Component* component = target.Get();
        auto* handler = dynamic_cast<ITriggerHandler2D*>(component);
        if (!handler || !component->IsActiveAndEnabled() || !otherAlive) continue;
        if (phase == TriggerPhase::Enter)
            SceneLifecycle::Guarded(*component, "OnTriggerEnter2D", [&] { handler->OnTriggerEnter2D(other); });
        else
            SceneLifecycle::Guarded(*component, "OnTriggerExit2D", [&] { handler->OnTriggerExit2D(other); });
    }
}

}  // namespace

Physics2D::Physics2D()
    : contacts(std::make_unique<TriggerContactBuffer>()), world(std::make_unique<b2World>(b2Vec2(0, 0))) {
    world->SetContactListener(contacts.get());
    // A sleeping body stops dead below Box2D's sleep speed: a strip would stop short of its computed travel.
    world->SetAllowSleeping(false);
}

// The world frees its own bodies and fixtures, so the components only have to forget them. With
// `physics` null, a component destroyed later does not call back into this object.
Physics2D::~Physics2D() {
    world->SetContactListener(nullptr);
    for (Rigidbody2D* body : bodies) {
        body->physics = nullptr;
        body->body = nullptr;
    }
    for (BoxCollider2D* collider : colliders) {
        collider->physics = nullptr;
        collider->fixture = nullptr;
        collider->ownBody = nullptr;
        collider->built = {};
    }
}

Physics2D* Physics2D::Of(const Component& component) {
    Scene* scene = component.GetScene();
    Physics2D* found = scene ? scene->GetSystem<Physics2D>() : nullptr;
    if (!found) Log::Warning(component.Describe() + " is not simulated: its scene has no Physics2D");
    return found;
}

glm::vec2 Physics2D::Gravity() const { return ToUnits(world->GetGravity()); }

void Physics2D::SetGravity(glm::vec2 value) {
    if (!IsFinite(value)) return;
    world->SetGravity(ToMetres(value));
}

bool Physics2D::IsStepping() const { return world->IsLocked(); }

// The order matters: BeforeStep measures a kinematic move from the body's position, so layout
// moves must already be in. Triggers go last, when the world is unlocked and the objects hold
// their new positions.
void Physics2D::FixedStep(double seconds) {
    const auto step = static_cast<float>(seconds);
    Sync();
    for (Rigidbody2D* body : bodies) body->BeforeStep(step);
    world->Step(step, VelocityIterations, PositionIterations);
    for (Rigidbody2D* body : bodies) body->AfterStep();
    DeliverTriggers();
}

void Physics2D::Sync() {
    // Bodies come first, so that the boxes sync against bodies already in their new places.
    for (Rigidbody2D* body : bodies) body->FollowLayout();
    for (BoxCollider2D* collider : colliders) collider->Sync(*world);
}

void Physics2D::DeliverTriggers() {
    for (const TriggerContact2D& contact : contacts->Take()) {
        if (!contact.first || !contact.second) continue;
        Notify(*contact.first.Get(), *contact.second.Get(), contact.phase);
        // Handlers on the first box's object may have destroyed either box, so both are checked
        // again before the second object hears of the contact.
        if (contact.first && contact.second) Notify(*contact.second.Get(), *contact.first.Get(), contact.phase);
    }
}

std::optional<RaycastHit2D> Physics2D::Raycast(glm::vec2 origin, glm::vec2 direction, float distance,
                                               QueryTriggers triggers) {
    if (!IsFinite(origin) || !IsFinite(direction) || direction == glm::vec2{0, 0} || !(distance >= 0)) {
        Log::Warning("Physics2D::Raycast ignored a ray with an invalid origin, direction or distance");
        return std::nullopt;
    }
    Sync();
    const glm::vec2 unit = glm::normalize(direction);
    if (auto inside = HitAtOrigin(origin, triggers)) {
        inside->normal = -unit;
        return inside;
    }
    const float reach = std::min(distance, ReachFrom(origin));
    if (reach <= 0) return std::nullopt;
    ClosestHit callback(triggers);
    world->RayCast(&callback, ToMetres(origin), ToMetres(origin + unit * reach));
    if (!callback.fixture) return std::nullopt;
    const float hitDistance = callback.fraction * reach;
    return MakeHit(*callback.fixture, origin + unit * hitDistance, {callback.normal.x, callback.normal.y}, hitDistance);
}

std::optional<RaycastHit2D> Physics2D::HitAtOrigin(glm::vec2 origin, QueryTriggers triggers) const {
    const b2Vec2 point = ToMetres(origin);
    ContainsPoint callback(point, triggers);
    b2AABB box;
    // A tiny box around the point gathers candidates for the exact test in ContainsPoint.
    box.lowerBound = point - b2Vec2(b2_epsilon, b2_epsilon);
    box.upperBound = point + b2Vec2(b2_epsilon, b2_epsilon);
    world->QueryAABB(&callback, box);
    if (!callback.fixture) return std::nullopt;
    // The zero normal is a placeholder which Raycast replaces.
    return MakeHit(*callback.fixture, origin, {0, 0}, 0);
}

float Physics2D::ReachFrom(glm::vec2 origin) const {
    // An unlimited ray is cut just past the farthest box: a needlessly long segment would cost the
    // hit distance its float precision.
    float reach = 0;
    for (const b2Body* body = world->GetBodyList(); body; body = body->GetNext()) {
        for (const b2Fixture* fixture = body->GetFixtureList(); fixture; fixture = fixture->GetNext()) {
            const b2AABB& box = fixture->GetAABB(0);
            const glm::vec2 low = glm::abs(ToUnits(box.lowerBound) - origin);
            const glm::vec2 high = glm::abs(ToUnits(box.upperBound) - origin);
            // The larger offset on each axis gives the farthest corner. From the origin, a box
            // spanning x 100 to 300 and y -50 to 50 gives (300, 50), a length of about 304.1 and
            // so a reach of about 305.1.
            reach = std::max(reach, glm::length(glm::max(low, high)));
        }
    }
    return reach > 0 ? reach + 1 : 0;
}

// `physics` is set before CreateBody, which reaches the world through it.
void Physics2D::Add(Rigidbody2D& body) {
    body.physics = this;
    body.CreateBody();
    bodies.push_back(&body);
}

// Destroying a Box2D body also frees its fixtures, so the colliders must let go of theirs first.
// `physics` is cleared only after DestroyBody has used it.
void Physics2D::Remove(Rigidbody2D& body) {
    DetachColliders(body);
    body.DestroyBody();
    body.physics = nullptr;
    std::erase(bodies, &body);
}

// No fixture is made here; the next Sync builds it.
void Physics2D::Add(BoxCollider2D& collider) {
    collider.physics = this;
    colliders.push_back(&collider);
}

void Physics2D::Remove(BoxCollider2D& collider) {
    collider.DestroyFixture();
    collider.physics = nullptr;
    std::erase(colliders, &collider);
}

void Physics2D::DetachColliders(const Rigidbody2D& body) {
    for (BoxCollider2D* collider : colliders)
        if (collider->built.owner == &body) collider->DestroyFixture();
}

template class WorldMember<Rigidbody2D, Physics2D>;
template class WorldMember<BoxCollider2D, Physics2D>;

}  // namespace platform
