#pragma once
// Unit meshes for the 3D pass's tests and benchmark: a cube and a quad facing +z, centred on the
// origin, with outward normals, counter-clockwise triangles and uv (0, 0) at each face's
// bottom-left.
#include <glm/geometric.hpp>

#include "platform/scene3d/MeshData.h"

namespace meshtest {

// One face with normal `normal`, spanned by `right` and `up` (right x up = normal), `depth` out.
inline void AddFace(platform::MeshData& mesh, glm::vec3 normal, glm::vec3 right, glm::vec3 up, float depth) {
    const auto first = static_cast<uint32_t>(mesh.vertices.size());
    const glm::vec2 corners[] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    for (const glm::vec2 corner : corners) {
        const glm::vec3 position = normal * depth + right * (corner.x - 0.5f) + up * (corner.y - 0.5f);
        mesh.vertices.push_back({position, normal, corner});
    }
    for (const uint32_t index : {0u, 1u, 2u, 0u, 2u, 3u}) mesh.indices.push_back(first + index);
}

inline platform::MeshData Quad() {
    platform::MeshData mesh;
    AddFace(mesh, {0, 0, 1}, {1, 0, 0}, {0, 1, 0}, 0);
    mesh.boundsMin = {-0.5f, -0.5f, 0};
    mesh.boundsMax = {0.5f, 0.5f, 0};
    return mesh;
}

inline platform::MeshData Cube() {
    platform::MeshData mesh;
    AddFace(mesh, {0, 0, 1}, {1, 0, 0}, {0, 1, 0}, 0.5f);
    AddFace(mesh, {0, 0, -1}, {-1, 0, 0}, {0, 1, 0}, 0.5f);
    AddFace(mesh, {1, 0, 0}, {0, 0, -1}, {0, 1, 0}, 0.5f);
    AddFace(mesh, {-1, 0, 0}, {0, 0, 1}, {0, 1, 0}, 0.5f);
    AddFace(mesh, {0, 1, 0}, {1, 0, 0}, {0, 0, -1}, 0.5f);
    AddFace(mesh, {0, -1, 0}, {1, 0, 0}, {0, 0, 1}, 0.5f);
    mesh.boundsMin = glm::vec3(-0.5f);
    mesh.boundsMax = glm::vec3(0.5f);
    return mesh;
}

}  // namespace meshtest
