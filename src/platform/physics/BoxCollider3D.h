#pragma once
// A box for 3D ray casts, following its object's world pose (position, rotation and the ancestors'
// scale). Its geometry is re-read before every ray cast, so changing a field or moving the object
// takes effect at once.
#include <memory>

#include <glm/vec3.hpp>

#include "platform/core/Component.h"
#include "platform/physics/PhysicsLayout.h"
#include "platform/physics/WorldMember.h"

class btBoxShape;
class btCollisionObject;

namespace platform {

class Physics3D;

class BoxCollider3D : public ComponentOf<BoxCollider3D, WorldMember<BoxCollider3D, Physics3D>> {
public:
    BoxCollider3D();
    BoxCollider3D(const BoxCollider3D& other);
    ~BoxCollider3D() override;

    glm::vec3 size{1, 1, 1};
    // The box centre in the object's own axes.
    glm::vec3 center{0, 0, 0};

    bool IsSimulated() const { return collisionObject != nullptr; }

    // Thinner boxes are widened to this, as Bullet needs a positive extent.
    static constexpr float MinSize = 1e-4f;

private:
    friend class Physics3D;

    struct Placement {
        Pose3D pose;
        glm::vec3 size{0, 0, 0};
        glm::vec3 center{0, 0, 0};
        bool operator==(const Placement&) const = default;
    };

    void CreateObject();
    void DestroyObject();
    // Moves or reshapes the box when its object, its size or its centre changed.
    void Sync();
    Placement DesiredPlacement() const;
    void Place(const Placement& placement);

    std::unique_ptr<btCollisionObject> collisionObject;
    std::unique_ptr<btBoxShape> shape;
    Placement placed;
};

}  // namespace platform
