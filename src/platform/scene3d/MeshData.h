#pragma once
// A triangle mesh as the 3D pass uploads it: positions, unit normals and two sets of texture
// coordinates per vertex, triangles counter-clockwise seen from outside, and the box that holds every vertex.
#include <cstdint>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace platform {

struct MeshData {
    struct Vertex {
        glm::vec3 position{};
        glm::vec3 normal{};
        glm::vec2 uv{};  // (0, 0) is the texture's bottom-left corner
        // A second set that does not change with the texture layout: on item models the outline's own
        // box, where pattern masks are drawn whatever layout the skin picture uses.
        glm::vec2 uv2{};
    };

    std::vector<Vertex> vertices;
    std::vector<uint32_t> indices;
    glm::vec3 boundsMin{};
    glm::vec3 boundsMax{};

    // At least one triangle, and every index names a vertex.
    bool IsValid() const;
};

}  // namespace platform
