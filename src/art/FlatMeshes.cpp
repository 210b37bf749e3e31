#include "art/FlatMeshes.h"

#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include "art/ArtMeshData.h"
#include "art/WeaponMesh.h"

namespace art {

namespace {

// Vertices of the front cap; the chamfer and walls lean away from +z.
bool FacesFront(const platform::MeshData::Vertex& v) { return v.normal.z > 0.999f; }

// A single outline (unit box, y down) made solid, `depth` thick with a `bevel` chamfer.
platform::MeshData Slab(const Polygon& outline, float length, float depth, float bevel) {
    ExtrudeSettings settings;
    settings.depth.fill(depth);
    settings.bevel = bevel;
    settings.partStep = 0;
    settings.length = length;
    return ToMeshData(ExtrudeShape(WeaponShape{mainDBTypes::Type::Sticker, {{Region::Body, {outline}}}}, settings));
}

// Spreads the picture over the front cap's own extent and points every other face at `elsewhere`.
void FrontPicture(platform::MeshData& mesh, glm::vec2 elsewhere) {
    glm::vec2 lo{1e9f}, hi{-1e9f};
    for (const platform::MeshData::Vertex& v : mesh.vertices)
        if (FacesFront(v)) lo = glm::min(lo, glm::vec2(v.position)), hi = glm::max(hi, glm::vec2(v.position));
    const glm::vec2 size = glm::max(hi - lo, glm::vec2(1e-6f));
    RemapUv(mesh, [&](const platform::MeshData::Vertex& v) {
        return FacesFront(v) ? glm::clamp((glm::vec2(v.position) - lo) / size, 0.0f, 1.0f) : elsewhere;
    });
}

}  // namespace

platform::MeshData DecalMesh() {
    // A gentle bow across the sticker, highest in the middle, so light runs over it like printed film.
    constexpr int steps = 4;
    constexpr float bow = DecalBow;
    platform::MeshData mesh;
    for (int row = 0; row <= steps; ++row)
        for (int column = 0; column <= steps; ++column) {
            const glm::vec2 corner{static_cast<float>(column) / steps, static_cast<float>(row) / steps};
            const float x = corner.x - 0.5f;
            const glm::vec3 normal = glm::normalize(glm::vec3(8 * bow * x, 0, 1));
            mesh.vertices.push_back({{x, corner.y - 0.5f, bow * (1 - 4 * x * x)}, normal, corner});
        }
    for (int row = 0; row < steps; ++row)
        for (int column = 0; column < steps; ++column) {
            const auto at = static_cast<uint32_t>(row * (steps + 1) + column);
            const uint32_t right = at + 1, up = at + steps + 1, both = up + 1;
            mesh.indices.insert(mesh.indices.end(), {at, right, both, at, both, up});
        }
    ComputeBounds(mesh);
    return mesh;
}

platform::MeshData StickerCardMesh() {
    platform::MeshData mesh = Slab(RoundBox(0, 0, 1, 1, 0.06f), 1.0f, 0.02f, 0.002f);
    FrontPicture(mesh, {0.5f, 0.5f});
    return mesh;
}

platform::MeshData StatTrackMesh() {
    const float aspect = StatTrackSize.y / StatTrackSize.x;
    platform::MeshData mesh = Slab(Box(0, 0, 1, aspect), StatTrackSize.x, StatTrackSize.z, 0.003f);
    // The painted panel's outermost pixels are its dark rim.
    FrontPicture(mesh, {0.002f, 0.5f});
    return mesh;
}

}  // namespace art
