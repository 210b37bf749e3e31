#pragma once
// The life a physics component shares with its scene's world: it joins the world (World::Add) when
// its object becomes active and leaves (World::Remove) when deactivated or destroyed; the world sets
// `physics` while it holds it. A copy starts outside any world. The members are defined once, in
// WorldMemberLife.h, and made for each body and collider kind beside its world.
#include "platform/core/Component.h"

namespace platform {

template <class Self, class World>
class WorldMember : public Component {
public:
    void OnEnable() override;
    void OnDisable() override;

protected:
    WorldMember() = default;
    WorldMember(const WorldMember& other) : Component(other) {}
    // The kind's destructor calls this, while the members the world reads to take it out still exist.
    void LeaveWorld();

    World* physics = nullptr;

private:
    friend World;
};

}  // namespace platform
