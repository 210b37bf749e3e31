#pragma once
// An axis-aligned box shape in canvas units. It joins the nearest simulated Rigidbody2D on its object or
// above it (cells of a strip become parts of the strip's body), or else stands alone as a static shape
// that follows its object. A trigger reports overlaps instead of colliding. Geometry is re-read before
// every step and ray cast, so changing a field or the layout takes effect at once.
#include <optional>

#include <glm/vec2.hpp>

#include "platform/core/Component.h"
#include "platform/physics/WorldMember.h"

class b2Body;
class b2Fixture;
class b2World;

namespace platform {

class Physics2D;
class Rigidbody2D;

class BoxCollider2D : public ComponentOf<BoxCollider2D, WorldMember<BoxCollider2D, Physics2D>> {
public:
    BoxCollider2D() = default;
    BoxCollider2D(const BoxCollider2D& other);
    ~BoxCollider2D() override;

    // Unset: the size of the object's layout rectangle.
    std::optional<glm::vec2> size;
    // The box centre relative to the object's pivot.
    glm::vec2 offset{0, 0};
    bool isTrigger = false;

    // The Rigidbody2D this box is part of, or nullptr while it stands alone or is not simulated.
    Rigidbody2D* AttachedBody() const { return built.owner; }
    bool IsSimulated() const { return fixture != nullptr; }

    static BoxCollider2D* FromFixture(b2Fixture& fixture);
    // Boxes thinner than this are widened to it: Box2D cannot give a zero-area box a mass.
    static constexpr float MinSize = 1;

private:
    friend class Physics2D;
    friend class Rigidbody2D;

    struct Shape {
        Rigidbody2D* owner = nullptr;
        glm::vec2 center{0, 0};  // relative to the body's origin, in units
        glm::vec2 size{0, 0};
        bool isTrigger = false;
        bool operator==(const Shape&) const = default;
    };

    // Rebuilds the fixture when the owner, the geometry or the layout changed; moves a standalone box
    // after its object.
    void Sync(b2World& world);
    Shape DesiredShape() const;
    Rigidbody2D* FindOwner() const;
    void Build(b2World& world, const Shape& shape);
    void DestroyFixture();

    b2Fixture* fixture = nullptr;
    // The static body of a box that belongs to no Rigidbody2D.
    b2Body* ownBody = nullptr;
    glm::vec2 ownBodyPoint{0, 0};
    Shape built;
};

}  // namespace platform
