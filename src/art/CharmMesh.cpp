#include "art/CharmMesh.h"

#include <cmath>
#include <numbers>
#include <vector>

#include <glm/geometric.hpp>

#include "art/ArtMeshData.h"
#include "art/Emblem.h"
#include "art/WeaponMesh.h"

namespace art {

namespace {

constexpr float pi = std::numbers::pi_v<float>;
constexpr int tubeSides = 10;

// Where PaintCharm draws the emblem's unit box on its square picture.
const Affine charmArtPlacement = Affine::UnitToBox(0.12f, 0.12f, 0.76f);

// A round wire of `radius` along a path lying in the plane across `planeNormal`; open paths get
// flat end caps. uv runs along the wire and around it.
void AddTube(platform::MeshData& mesh, const std::vector<glm::vec3>& path, bool closed, glm::vec3 planeNormal,
             float radius) {
    const size_t n = path.size();
    if (n < 2) return;
    const size_t rings = closed ? n + 1 : n;
    const auto base = static_cast<uint32_t>(mesh.vertices.size());
    std::vector<glm::vec3> tangents;
    for (size_t r = 0; r < rings; ++r) {
        const size_t i = r % n;
        const glm::vec3 prev = closed || i > 0 ? path[(i + n - 1) % n] : path[i];
        const glm::vec3 next = closed || i + 1 < n ? path[(i + 1) % n] : path[i];
        const glm::vec3 tangent = glm::normalize(next - prev),
                        across = glm::normalize(glm::cross(planeNormal, tangent));
        tangents.push_back(tangent);
        for (int j = 0; j <= tubeSides; ++j) {
            // The seam's last column repeats the first exactly, so the wire closes without a crack.
            const float angle = 2 * pi * static_cast<float>(j % tubeSides) / tubeSides;
            const glm::vec3 out = std::cos(angle) * across + std::sin(angle) * planeNormal;
            mesh.vertices.push_back(
                {path[i] + radius * out,
                 out,
                 {static_cast<float>(r) / static_cast<float>(rings - 1), static_cast<float>(j) / tubeSides}});
        }
    }
    const auto stride = static_cast<uint32_t>(tubeSides + 1);
    for (uint32_t r = 0; r + 1 < rings; ++r)
        for (uint32_t j = 0; j < static_cast<uint32_t>(tubeSides); ++j) {
            const uint32_t a = base + r * stride + j, b = a + stride, c = b + 1, d = a + 1;
            mesh.indices.insert(mesh.indices.end(), {a, c, b, a, d, c});
        }
    if (closed) return;
    for (const bool atEnd : {false, true}) {
        const uint32_t ring = base + (atEnd ? static_cast<uint32_t>(rings - 1) * stride : 0);
        const glm::vec3 normal = atEnd ? tangents.back() : -tangents.front();
        const auto centre = static_cast<uint32_t>(mesh.vertices.size());
        mesh.vertices.push_back({path[atEnd ? n - 1 : 0], normal, {atEnd ? 1.0f : 0.0f, 0.5f}});
        for (int j = 0; j <= tubeSides; ++j) {
            const platform::MeshData::Vertex& rim = mesh.vertices[ring + static_cast<uint32_t>(j)];
            mesh.vertices.push_back({rim.position, normal, rim.uv});
        }
        for (uint32_t j = 0; j < static_cast<uint32_t>(tubeSides); ++j) {
            const uint32_t p = centre + 1 + j, q = p + 1;
            mesh.indices.insert(mesh.indices.end(), {centre, atEnd ? p : q, atEnd ? q : p});
        }
    }
}

// The centre line of a link: two half circles of `bend` radius joined by straights `straight` long,
// the long way along `along`, the short way along `across`; `from`..`to` picks a stretch of it (in
// turns, starting at the top of the right-hand straight).
std::vector<glm::vec3> Stadium(glm::vec3 centre, glm::vec3 along, glm::vec3 across, float straight, float bend,
                               float from = 0, float to = 1, int points = 28) {
    std::vector<glm::vec3> out;
    const float half = straight / 2, perimeter = 2 * straight + 2 * pi * bend;
    for (int k = 0; k < points; ++k) {
        const float t =
            from + (to - from) * static_cast<float>(k) / static_cast<float>(to - from < 1 ? points - 1 : points);
        float s = std::fmod(t, 1.0f) * perimeter;
        glm::vec2 p;  // (across, along)
        if (s < straight) {
            p = {bend, half - s};
        } else if ((s -= straight) < pi * bend) {
            const float a = s / bend;
            p = {bend * std::cos(a), -half - bend * std::sin(a)};
        } else if ((s -= pi * bend) < straight) {
            p = {-bend, -half + s};
        } else {
            const float a = (s - straight) / bend;
            p = {-bend * std::cos(a), half + bend * std::sin(a)};
        }
        out.push_back(centre + p.x * across + p.y * along);
    }
    return out;
}

}  // namespace

platform::MeshData CharmBodyMesh(std::string_view subject) {
    WeaponShape shape{mainDBTypes::Type::Charm, {}};
    for (const EmblemLayer& layer : EmblemOf(subject).layers) shape.parts.push_back({Region::Body, layer.shapes});
    ExtrudeSettings settings;
    settings.depth.fill(0.12f);
    settings.bevel = 0.012f;
    settings.partStep = 0.004f;
    return ToMeshData(ExtrudeShape(shape, settings), charmArtPlacement);
}

platform::MeshData CharmRingMesh() {
    platform::MeshData mesh;
    AddTube(mesh, Stadium({0, 0, 0}, {0, 1, 0}, {1, 0, 0}, 0, 0.1f, 0, 1, 40), true, {0, 0, 1}, 0.022f);
    ComputeBounds(mesh);
    return mesh;
}

platform::MeshData CharmChainMesh() {
    constexpr float length = 0.1f, width = 0.05f, wire = 0.008f, pitch = 0.082f;
    platform::MeshData mesh;
    for (int k = 0; k < 4; ++k) {
        const glm::vec3 centre{0, -length / 2 - pitch * static_cast<float>(k), 0};
        // Every other link turns a quarter about the chain so neighbours thread through each other.
        const glm::vec3 across = k % 2 == 0 ? glm::vec3(1, 0, 0) : glm::vec3(0, 0, 1);
        const glm::vec3 normal = k % 2 == 0 ? glm::vec3(0, 0, 1) : glm::vec3(-1, 0, 0);
        const float bend = width / 2 - wire;
        AddTube(mesh, Stadium(centre, {0, 1, 0}, across, length - width, bend), true, normal, wire);
    }
    ComputeBounds(mesh);
    return mesh;
}

platform::MeshData CharmClipMesh() {
    constexpr float straight = 0.06f, bend = 0.03f, wire = 0.009f, gap = 0.12f;
    platform::MeshData mesh;
    // The hook leaves a gap at the top of its right-hand straight, which the thinner gate spans.
    AddTube(mesh, Stadium({0, 0, 0}, {0, 1, 0}, {1, 0, 0}, straight, bend, gap, 1.0f), false, {0, 0, 1}, wire);
    const float gapLength = gap * (2 * straight + 2 * pi * bend);
    AddTube(mesh, {{bend, straight / 2 + wire, 0}, {bend, straight / 2 - gapLength - wire, 0}}, false, {0, 0, 1},
            wire * 0.6f);
    ComputeBounds(mesh);
    return mesh;
}

}  // namespace art
