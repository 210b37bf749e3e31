#pragma once
// The members of WorldMember, for the world's own source file to make for each kind it holds.
#include "platform/physics/WorldMember.h"

namespace platform {

template <class Self, class World>
void WorldMember<Self, World>::OnEnable() {
    if (World* found = World::Of(*this)) found->Add(static_cast<Self&>(*this));
}

template <class Self, class World>
void WorldMember<Self, World>::OnDisable() {
    LeaveWorld();
}

template <class Self, class World>
void WorldMember<Self, World>::LeaveWorld() {
    if (physics) physics->Remove(static_cast<Self&>(*this));
}

}  // namespace platform
