#pragma once
// The GPU copies of meshes: vertex and index buffers per mesh name (see GpuAssetCache).
#include "platform/render/GlMesh.h"
#include "platform/render/GpuAssetCache.h"
#include "platform/scene3d/MeshRegistry.h"

namespace platform {

class GlMeshCache : public GpuAssetCache<MeshRegistry, MeshData, GlMesh> {
public:
    explicit GlMeshCache(MeshRegistry& registry)
        : GpuAssetCache(
              registry, [](const MeshData& mesh) { return GlMesh(mesh); },
              [](const MeshData& mesh) {
                  return mesh.vertices.size() * sizeof(MeshData::Vertex) + mesh.indices.size() * sizeof(uint32_t);
              },
              1) {}
};

}  // namespace platform
