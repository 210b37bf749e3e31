#pragma once
// Helpers the mesh tests share: a brute-force ray from +z onto a mesh, and the closedness and winding
// checks every generated solid must pass.
#include <map>
#include <optional>
#include <tuple>

#include <glm/geometric.hpp>

#include "platform/scene3d/MeshData.h"

namespace meshtest {

inline glm::vec3 Corner(const platform::MeshData& mesh, size_t index) {
    return mesh.vertices[mesh.indices[index]].position;
}

inline glm::vec3 FaceNormal(const platform::MeshData& mesh, size_t t) {
    return glm::cross(Corner(mesh, t + 1) - Corner(mesh, t), Corner(mesh, t + 2) - Corner(mesh, t));
}

// The highest z at which a ray coming down the z axis at (x, y) meets a front-facing triangle.
inline std::optional<float> HitFromFront(const platform::MeshData& mesh, glm::vec2 at) {
    std::optional<float> best;
    for (size_t t = 0; t + 2 < mesh.indices.size(); t += 3) {
        const glm::vec3 a = Corner(mesh, t), b = Corner(mesh, t + 1), c = Corner(mesh, t + 2);
        const float area = (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
        if (area <= 1e-12f) continue;
        const glm::vec2 p = at - glm::vec2(a);
        const float s = (p.x * (c.y - a.y) - p.y * (c.x - a.x)) / area,
                    u = ((b.x - a.x) * p.y - (b.y - a.y) * p.x) / area;
        if (s < 0 || u < 0 || s + u > 1) continue;
        const float z = a.z + s * (b.z - a.z) + u * (c.z - a.z);
        if (!best || z > *best) best = z;
    }
    return best;
}

// Welded by position, every directed edge is met exactly once by its reverse: no gaps, no flipped faces.
inline bool IsClosed(const platform::MeshData& mesh) {
    using Key = std::tuple<float, float, float>;
    std::map<std::pair<Key, Key>, int> directed;
    for (size_t t = 0; t + 2 < mesh.indices.size(); t += 3)
        for (size_t k = 0; k < 3; ++k) {
            const glm::vec3 a = Corner(mesh, t + k), b = Corner(mesh, t + (k + 1) % 3);
            ++directed[{{a.x, a.y, a.z}, {b.x, b.y, b.z}}];
        }
    for (const auto& [edge, count] : directed) {
        const auto back = directed.find({edge.second, edge.first});
        if (count != 1 || back == directed.end() || back->second != 1) return false;
    }
    return true;
}

// Each triangle winds the way its corners' normals point, and those normals are unit length.
inline bool WindsWithNormals(const platform::MeshData& mesh) {
    for (size_t t = 0; t + 2 < mesh.indices.size(); t += 3) {
        const glm::vec3 face = FaceNormal(mesh, t);
        if (glm::length(face) < 1e-14f) return false;
        for (size_t k = 0; k < 3; ++k) {
            const glm::vec3 n = mesh.vertices[mesh.indices[t + k]].normal;
            if (std::abs(glm::length(n) - 1) > 1e-3f || glm::dot(n, glm::normalize(face)) <= 0) return false;
        }
    }
    return true;
}

}  // namespace meshtest
