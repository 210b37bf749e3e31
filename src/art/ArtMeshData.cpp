/*
 * Converts the art library's meshes to the engine's form and offers small passes over the result:
 * turning or rewriting the uv and measuring the bounds.
 */
#include "art/ArtMeshData.h"

#include <glm/common.hpp>

namespace art {

platform::MeshData ToMeshData(const Mesh& mesh, const Affine& unitToPicture) {
    platform::MeshData out;
    out.vertices.reserve(mesh.vertices.size());
    for (const MeshVertex& v : mesh.vertices) {
        // The mesh's uv is first placed on the picture, then flipped: a picture y of 0.25 becomes
        // v = 0.75.
        const Point picture = unitToPicture.Apply(v.uv);
        // The second set keeps the outline's own place whatever layout the first one is turned to.
        const glm::vec2 uv{picture.x, 1 - picture.y};
        out.vertices.push_back({v.position, v.normal, uv, uv});
    }
    out.indices = mesh.indices;
    out.boundsMin = mesh.boundsMin;
    out.boundsMax = mesh.boundsMax;
    return out;
}

platform::MeshData HalfTurnedUv(platform::MeshData mesh) {
    // Turning twice gives the first layout back: (0.2, 0.9) becomes (0.8, 0.1) and then (0.2, 0.9)
    // again.
    RemapUv(mesh, [](const platform::MeshData::Vertex& v) { return glm::vec2(1 - v.uv.x, 1 - v.uv.y); });
    return mesh;
}

void ComputeBounds(platform::MeshData& mesh) {
    mesh.boundsMin = mesh.boundsMax = {};
    if (mesh.vertices.empty()) return;
    // Starting from a real vertex matters: starting from zero would stretch the box to the origin
    // for a mesh that lies away from it.
    mesh.boundsMin = mesh.boundsMax = mesh.vertices.front().position;
    for (const platform::MeshData::Vertex& v : mesh.vertices) {
        mesh.boundsMin = glm::min(mesh.boundsMin, v.position);
        mesh.boundsMax = glm::max(mesh.boundsMax, v.position);
    }
}

void RemapUv(platform::MeshData& mesh, const std::function<glm::vec2(const platform::MeshData::Vertex&)>& uvOf) {
    for (platform::MeshData::Vertex& v : mesh.vertices) v.uv = uvOf(v);
}

}  // namespace art
