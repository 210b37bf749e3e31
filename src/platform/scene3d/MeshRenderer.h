#pragma once
// Draws a mesh with a material at its object's place in a 3D viewport (Viewport3D above it).
// The material is shared: several renderers may hold the same one.
#include <memory>

#include "platform/core/Component.h"
#include "platform/core/Sprite.h"
#include "platform/scene3d/Material.h"

namespace platform {

class MeshRenderer : public ComponentOf<MeshRenderer> {
public:
    MeshRef mesh;
    std::shared_ptr<Material> material;

    void DescribeState(nlohmann::ordered_json& out) const override;
};

}  // namespace platform
