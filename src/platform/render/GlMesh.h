#pragma once
// One mesh on the GPU: a vertex array with its vertex and index buffers, deleted with the object.
// Attributes sit at the 3D pass's fixed locations (0 position, 1 normal, 2 uv). Needs a current GL
// context for its whole life.
#include <cstdint>

#include "platform/scene3d/MeshData.h"

namespace platform {

class GlMesh {
public:
    GlMesh() = default;
    // The caller hands over a valid mesh (MeshData::IsValid).
    explicit GlMesh(const MeshData& mesh);
    GlMesh(GlMesh&& other) noexcept;
    GlMesh& operator=(GlMesh&& other) noexcept;
    GlMesh(const GlMesh&) = delete;
    GlMesh& operator=(const GlMesh&) = delete;
    ~GlMesh();

    // Draws every triangle with whatever program and state are bound.
    void Draw() const;

private:
    void Release();

    unsigned vertexArray = 0;
    unsigned vertexBuffer = 0;
    unsigned indexBuffer = 0;
    int32_t indexCount = 0;
};

}  // namespace platform
