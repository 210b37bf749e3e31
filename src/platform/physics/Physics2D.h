#pragma once
// The scene's 2D physics: one Box2D world, stepped once per fixed step, holding the bodies of the
// enabled Rigidbody2Ds and BoxCollider2Ds. Owns the trigger contacts found during a step and delivers
// them to ITriggerHandler2D components right after it. Add it to the scene before the scene loads, so
// the components find it when they are enabled.
//
// Triggers: a contact begins in the step after the one that made two boxes overlap (Box2D updates
// contacts at the start of a step), only where one of the two boxes is on a dynamic body, and each begin
// and end is delivered once, to the handlers on both boxes' objects. A contact whose box was destroyed
// before delivery is dropped; one whose box was only disabled is still delivered.
//
// Scale: Box2D works in metres and silently caps a body at b2_maxTranslation (2 m) per step. With
// UnitsPerMetre canvas units to the metre that cap is MaxSpeed units/s, far above any strip's speed,
// and boxes of a few hundred units stay in the size range Box2D is tuned for.
#include <limits>
#include <memory>
#include <optional>
#include <vector>

#include <glm/vec2.hpp>

#include "platform/core/Scene.h"
#include "platform/core/SceneSystem.h"
#include "platform/physics/WorldMember.h"

class b2World;

namespace platform {

class BoxCollider2D;
class Component;
class GameObject;
class Rigidbody2D;
class TriggerContactBuffer;

struct RaycastHit2D {
    BoxCollider2D* collider = nullptr;
    GameObject* object = nullptr;
    glm::vec2 point{0, 0};
    glm::vec2 normal{0, 0};
    float distance = 0;
};

enum class QueryTriggers { Ignore, Hit };

class Physics2D : public SceneSystem {
public:
    static constexpr float UnitsPerMetre = 500;
    static constexpr float MaxSpeed = 2.0f * UnitsPerMetre / static_cast<float>(Scene::FixedStepSeconds);
    static constexpr int VelocityIterations = 8;
    static constexpr int PositionIterations = 3;

    Physics2D();
    ~Physics2D() override;

    // The Physics2D of the component's scene, or nullptr (logged) when the scene has none.
    static Physics2D* Of(const Component& component);

    // In units/s²; zero unless set.
    glm::vec2 Gravity() const;
    void SetGravity(glm::vec2 value);

    void FixedStep(double seconds) override;
    // True only inside the world's own step, when bodies must not be created or destroyed.
    bool IsStepping() const;

    // The first box along the ray from `origin` (canvas units) in `direction`, up to `distance` units
    // (unlimited by default). Triggers are skipped unless asked for. A ray that starts inside a box
    // hits that box at distance 0.
    std::optional<RaycastHit2D> Raycast(glm::vec2 origin, glm::vec2 direction,
                                        float distance = std::numeric_limits<float>::infinity(),
                                        QueryTriggers triggers = QueryTriggers::Ignore);

    // The Box2D world itself, for what the components do not cover; lengths in it are metres.
    b2World& World() { return *world; }

private:
    friend class Rigidbody2D;
    friend class WorldMember<Rigidbody2D, Physics2D>;
    friend class BoxCollider2D;
    friend class WorldMember<BoxCollider2D, Physics2D>;

    void Add(Rigidbody2D& body);
    void Remove(Rigidbody2D& body);
    void Add(BoxCollider2D& collider);
    void Remove(BoxCollider2D& collider);
    // The boxes of a body about to be destroyed lose their fixtures and re-attach at the next sync.
    void DetachColliders(const Rigidbody2D& body);
    // Brings the world up to date with the scene: layout moves, new or changed boxes.
    void Sync();
    void DeliverTriggers();
    float ReachFrom(glm::vec2 origin) const;
    std::optional<RaycastHit2D> HitAtOrigin(glm::vec2 origin, QueryTriggers triggers) const;

    std::unique_ptr<TriggerContactBuffer> contacts;
    std::unique_ptr<b2World> world;
    std::vector<Rigidbody2D*> bodies;
    std::vector<BoxCollider2D*> colliders;
};

}  // namespace platform
