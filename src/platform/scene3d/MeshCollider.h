#pragma once
// The collision shape of an object, given as a mesh (the charm on the overview keeps its collider's
// mesh equal to the one it shows, so pointer hits follow its outline).
#include "platform/core/Component.h"
#include "platform/core/Sprite.h"

namespace platform {

class MeshCollider : public ComponentOf<MeshCollider> {
public:
    MeshRef mesh;

    void DescribeState(nlohmann::ordered_json& out) const override { out["mesh"] = mesh.name; }
};

}  // namespace platform
