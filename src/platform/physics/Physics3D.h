#pragma once
// The scene's 3D physics: one Bullet world, stepped once per fixed step, holding the bodies of the
// enabled Rigidbody3Ds and the boxes of the enabled BoxCollider3Ds. Units are the scene's own (the
// composed local positions); rotations in radians. Boxes are for ray casts: bodies do not collide with
// them, since the only 3D body in the game is a model that turns in place.
#include <limits>
#include <memory>
#include <optional>
#include <vector>

#include <glm/vec3.hpp>

#include "platform/core/SceneSystem.h"
#include "platform/physics/WorldMember.h"

class btBroadphaseInterface;
class btCollisionDispatcher;
class btCollisionShape;
class btDefaultCollisionConfiguration;
class btDiscreteDynamicsWorld;
class btSequentialImpulseConstraintSolver;

namespace platform {

class BoxCollider3D;
class Component;
class GameObject;
class Rigidbody3D;

struct RaycastHit3D {
    BoxCollider3D* collider = nullptr;
    GameObject* object = nullptr;
    glm::vec3 point{0, 0, 0};
    glm::vec3 normal{0, 0, 0};
    float distance = 0;
};

class Physics3D : public SceneSystem {
public:
    Physics3D();
    ~Physics3D() override;

    // The Physics3D of the component's scene, or nullptr (logged) when the scene has none.
    static Physics3D* Of(const Component& component);

    // Zero unless set.
    glm::vec3 Gravity() const;
    void SetGravity(glm::vec3 value);

    void FixedStep(double seconds) override;

    // The first box along the ray from `origin` in `direction`, up to `maxDistance` (unlimited by default).
    std::optional<RaycastHit3D> Raycast(glm::vec3 origin, glm::vec3 direction,
                                        float maxDistance = std::numeric_limits<float>::infinity());

    // The Bullet world itself, for what the components do not cover.
    btDiscreteDynamicsWorld& World() { return *world; }

private:
    friend class Rigidbody3D;
    friend class WorldMember<Rigidbody3D, Physics3D>;
    friend class BoxCollider3D;
    friend class WorldMember<BoxCollider3D, Physics3D>;

    void Add(Rigidbody3D& body);
    void Remove(Rigidbody3D& body);
    void Add(BoxCollider3D& collider);
    void Remove(BoxCollider3D& collider);
    float ReachFrom(glm::vec3 origin) const;

    std::unique_ptr<btDefaultCollisionConfiguration> configuration;
    std::unique_ptr<btCollisionDispatcher> dispatcher;
    std::unique_ptr<btBroadphaseInterface> broadphase;
    std::unique_ptr<btSequentialImpulseConstraintSolver> solver;
    std::unique_ptr<btDiscreteDynamicsWorld> world;
    // The shape of every body: bodies only turn, so they need mass and inertia but no extent.
    std::unique_ptr<btCollisionShape> bodyShape;
    std::vector<Rigidbody3D*> bodies;
    std::vector<BoxCollider3D*> colliders;
};

}  // namespace platform
