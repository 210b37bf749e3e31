/*
 * Writes a mesh's name and its material's values into a state dump.
 */
#include "platform/scene3d/MeshRenderer.h"

namespace platform {

void MeshRenderer::DescribeState(nlohmann::ordered_json& out) const {
    out["mesh"] = mesh.name;
    // Without a material the key stays, holding null.
    out["material"] = material ? material->Describe() : nlohmann::ordered_json();
}

}  // namespace platform
