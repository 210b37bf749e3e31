#include "art/WeaponMesh.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>

#include <glm/geometric.hpp>

#include "art/MaskPainter.h"
#include "art/Triangulate.h"
#include "art/WeaponOutline.h"

namespace art {

namespace {

using outline::Outline;

// Unit box (x right, y down) to model space (x right, y up, scaled, centred in x/y).
struct Placement {
    glm::vec2 centre{};
    float scale = 1;

    glm::vec2 ToModel(glm::vec2 p) const { return {(p.x - centre.x) * scale, (centre.y - p.y) * scale}; }
    glm::vec2 ToUv(glm::vec2 q) const { return {q.x / scale + centre.x, centre.y - q.y / scale}; }
};

// One step of a cross-section, from the outline inward: the outline moved in by `inset` stands
// `height` above the solid's middle plane. `normal` is the surface's direction there as (outward,
// forward) for a smooth section; hard sections take each band's own face normal.
struct Ring {
    float inset = 0;
    float height = 0;
    glm::vec2 normal{1, 0};
};

// The front half of a solid's cross-section; the back half is its mirror. The last ring bounds the cap.
struct Profile {
    std::vector<Ring> rings;
    bool smooth = false;
};

Profile FlatProfile(float half) { return {{{0, half}}, false}; }

Profile Chamfered(float half, float bevel) { return {{{0, half - bevel}, {bevel, half}}, false}; }

// A quarter ellipse on each edge: `radius` across the outline, `depth` along z, over a slab `half`
// deep. A tube is radius = depth = half.
Profile Rounded(float radius, float depth, float half, int steps) {
    Profile profile{{}, true};
    for (int k = 0; k <= steps; ++k) {
        const float angle = 0.5f * std::numbers::pi_v<float> * static_cast<float>(k) / static_cast<float>(steps);
        const float c = std::cos(angle), s = std::sin(angle);
        profile.rings.push_back(
            {radius * (1 - c), half - depth + depth * s, glm::normalize(glm::vec2(c * depth, s * radius))});
    }
    return profile;
}

// A blade: a narrow edge flat, then a long grind up to the spine's full thickness.
Profile Ground(float half, float edgeHalf, float grind) { return {{{0, edgeHalf}, {grind, half}}, false}; }

// The outline moved in to each ring; none where the outline is too thin for one of them.
std::optional<std::vector<Outline>> RingOutlines(const Outline& o, const Profile& profile) {
    std::vector<Outline> rings;
    for (const Ring& ring : profile.rings) {
        if (ring.inset <= 0) {
            rings.push_back(o);
            continue;
        }
        std::optional<Outline> inset = outline::Inset(o, ring.inset);
        if (!inset) return std::nullopt;
        rings.push_back(std::move(*inset));
    }
    return rings;
}

struct Section {
    Profile profile;
    std::vector<Outline> rings;
};

// The widest profile `make(width)` whose rings all fit, from `width` down; a flat slab when none does.
// Half the outline's narrower side: no inset of it can go further.
float HalfNarrowSide(const Outline& o) {
    glm::vec2 lo = o.front(), hi = lo;
    for (glm::vec2 p : o) lo = glm::min(lo, p), hi = glm::max(hi, p);
    return 0.5f * std::min(hi.x - lo.x, hi.y - lo.y);
}

template <class Make>
Section Fitted(const Outline& o, float width, float half, Make&& make) {
    if (!outline::HasCut(o)) {
        const float widest = std::min(width, 0.97f * HalfNarrowSide(o));
        for (float w = widest; w > width * 0.12f && w > 2e-4f; w *= 0.88f) {
            Profile profile = make(w);
            if (auto rings = RingOutlines(o, profile)) return {std::move(profile), std::move(*rings)};
        }
    }
    return {FlatProfile(half), {o}};
}

// Rails are the only outlines drawn as long runs of square teeth.
bool IsRail(const Outline& o) {
    if (o.size() < 10) return false;
    for (size_t i = 0; i < o.size(); ++i) {
        const glm::vec2 edge = outline::Next(o, i) - o[i];
        if (std::abs(edge.x) > 1e-7f && std::abs(edge.y) > 1e-7f) return false;
    }
    return true;
}

constexpr float largestTube = 0.03f;
constexpr int tubeSteps = 4, roundSteps = 3, paddedSteps = 2;
constexpr float bladeEdge = 0.0012f, bladeGrind = 0.03f;

Section SectionFor(const Outline& o, Region region, float half, const ExtrudeSettings& settings) {
    const float bevel = std::min(settings.bevel, half * 0.5f);
    if (!settings.sections) return Fitted(o, bevel, half, [&](float b) { return Chamfered(half, b); });
    const auto rounded = [&](float share, int steps) {
        return Fitted(o, half * share, half, [&](float r) { return Rounded(r, std::min(r, half), half, steps); });
    };
    // Gloves are all cushion: a coarser curve keeps them within the triangles a weapon has.
    if (settings.padded) return rounded(1.0f, paddedSteps);
    switch (region) {
        case Region::Barrel:
        case Region::Sight:
            if (region == Region::Sight && IsRail(o)) break;
            // As round as the outline is tall, whatever depth the region's table gives.
            return Fitted(o, largestTube, half, [](float r) { return Rounded(r, r, r, tubeSteps); });
        case Region::Grip:
        case Region::Handle: return rounded(0.85f, roundSteps);
        case Region::Handguard: return rounded(0.7f, roundSteps);
        case Region::Blade:
            return Fitted(o, bladeGrind, half, [&](float g) { return Ground(half, std::min(bladeEdge, half), g); });
        default: break;
    }
    return Fitted(o, bevel, half, [&](float b) { return Chamfered(half, b); });
}

class SolidBuilder {
public:
    SolidBuilder(Mesh& mesh, const Placement& placement, Region region)
        : mesh(mesh), placement(placement), region(static_cast<uint8_t>(region)) {}

    void Cap(const Outline& o, float z, bool front) {
        const auto base = static_cast<uint32_t>(mesh.vertices.size());
        for (glm::vec2 p : o) Vertex({p, z}, {0, 0, front ? 1 : -1}, p);
        const std::vector<uint32_t> triangles = Triangulate(o);
        for (size_t t = 0; t + 2 < triangles.size(); t += 3) {
            const uint32_t a = base + triangles[t], b = base + triangles[t + 1], c = base + triangles[t + 2];
            mesh.indices.insert(mesh.indices.end(), {a, front ? b : c, front ? c : b});
        }
    }

    // Corners counter-clockwise seen from outside. Without normals, the quad's own; without uv points
    // (model space), each corner reads the skin where it stands seen from the front.
    void Quad(const std::array<glm::vec3, 4>& corners, const std::array<glm::vec3, 4>* normals = nullptr,
              const std::array<glm::vec2, 4>* uvPoints = nullptr) {
        glm::vec3 face{};
        for (size_t i = 0; i < 4; ++i) face += glm::cross(corners[i], corners[(i + 1) % 4]);
        if (glm::length(face) < 1e-12f) return;
        face = glm::normalize(face);
        const auto base = static_cast<uint32_t>(mesh.vertices.size());
        for (size_t i = 0; i < 4; ++i)
            Vertex(corners[i], normals ? (*normals)[i] : face, uvPoints ? (*uvPoints)[i] : glm::vec2(corners[i]));
        mesh.indices.insert(mesh.indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
    }

private:
    void Vertex(glm::vec3 position, glm::vec3 normal, glm::vec2 modelPoint) {
        mesh.vertices.push_back({position, normal, placement.ToUv(modelPoint), region});
    }

    Mesh& mesh;
    const Placement& placement;
    uint8_t region;
};

// Corners whose edges turn by less than this share one normal on a smooth section.
constexpr float smoothCornerCos = 0.6f;

// The outward direction a smooth section's surface takes at corner i: shared across a gentle corner,
// the edge's own at a sharp one.
glm::vec2 CornerNormal(const Outline& o, size_t corner, size_t edge) {
    const glm::vec2 own = outline::EdgeNormal(o, edge);
    const size_t other = edge == corner ? (corner + o.size() - 1) % o.size() : (edge + 1) % o.size();
    const glm::vec2 neighbour = outline::EdgeNormal(o, other);
    return glm::dot(own, neighbour) > smoothCornerCos ? glm::normalize(own + neighbour) : own;
}

glm::vec3 SmoothNormal(glm::vec2 outward, glm::vec2 profileNormal, float side) {
    return glm::normalize(glm::vec3(outward * profileNormal.x, side * profileNormal.y));
}

// The bands between consecutive rings, front and back, and the wall round the outline where the
// section does not close on it; `foldWalls` maps the wall's skin folded in from the caps.
void Sides(SolidBuilder& builder, const Section& section, float middle, bool foldWalls) {
    const Outline& o = section.rings.front();
    const std::vector<Ring>& rings = section.profile.rings;
    const bool smooth = section.profile.smooth;
    for (size_t i = 0; i < o.size(); ++i) {
        if (outline::IsCut(o, i)) continue;
        const size_t j = (i + 1) % o.size();
        const glm::vec2 na = CornerNormal(o, i, i), nb = CornerNormal(o, j, i);
        const auto at = [&](size_t ring, size_t corner, float side) {
            return glm::vec3(section.rings[ring][corner], middle + side * rings[ring].height);
        };
        const auto normal = [&](size_t ring, glm::vec2 outward, float side) {
            return SmoothNormal(outward, rings[ring].normal, side);
        };
        const float wallHalf = rings.front().height;
        const std::array<glm::vec3, 4> wallNormals{glm::vec3(na, 0), glm::vec3(nb, 0), glm::vec3(nb, 0),
                                                   glm::vec3(na, 0)};
        if (wallHalf > 1e-7f && foldWalls) {
            // Each half of the wall reads the skin folded in from its own cap's edge, so a pattern
            // runs on over the edge instead of smearing into stripes along the wall.
            const glm::vec3 midA(o[i], middle), midB(o[j], middle);
            const glm::vec2 inA = o[i] - na * wallHalf, inB = o[j] - nb * wallHalf;
            const std::array<glm::vec2, 4> backUv{o[i], o[j], inB, inA}, frontUv{inA, inB, o[j], o[i]};
            builder.Quad({at(0, i, -1), at(0, j, -1), midB, midA}, smooth ? &wallNormals : nullptr, &backUv);
            builder.Quad({midA, midB, at(0, j, 1), at(0, i, 1)}, smooth ? &wallNormals : nullptr, &frontUv);
        } else if (wallHalf > 1e-7f) {
            builder.Quad({at(0, i, -1), at(0, j, -1), at(0, j, 1), at(0, i, 1)}, smooth ? &wallNormals : nullptr);
        }
        for (size_t k = 0; k + 1 < rings.size(); ++k) {
            const std::array<glm::vec3, 4> front{at(k, i, 1), at(k, j, 1), at(k + 1, j, 1), at(k + 1, i, 1)};
            const std::array<glm::vec3, 4> frontNormals{normal(k, na, 1), normal(k, nb, 1), normal(k + 1, nb, 1),
                                                        normal(k + 1, na, 1)};
            builder.Quad(front, smooth ? &frontNormals : nullptr);
            const std::array<glm::vec3, 4> back{at(k + 1, i, -1), at(k + 1, j, -1), at(k, j, -1), at(k, i, -1)};
            const std::array<glm::vec3, 4> backNormals{normal(k + 1, na, -1), normal(k + 1, nb, -1), normal(k, nb, -1),
                                                       normal(k, na, -1)};
            builder.Quad(back, smooth ? &backNormals : nullptr);
        }
    }
}

// `painted`: the skin's pattern covers this part, so its walls read the skin folded in from the caps.
void AddSolid(Mesh& mesh, const Placement& placement, const Outline& o, Region region, float middle, float half,
              const ExtrudeSettings& settings, bool painted) {
    const Section section = SectionFor(o, region, half, settings);
    const float capHeight = section.profile.rings.back().height;
    SolidBuilder builder(mesh, placement, region);
    builder.Cap(section.rings.back(), middle + capHeight, true);
    builder.Cap(section.rings.back(), middle - capHeight, false);
    Sides(builder, section, middle, settings.sections && painted);
}

// Model-space, counter-clockwise outline of a polygon; empty when nothing of it is left.
Outline ModelOutline(const Polygon& polygon, const Placement& placement) {
    Outline o = outline::Cleaned(polygon);
    for (glm::vec2& p : o) p = placement.ToModel(p);
    if (o.size() < 3 || std::abs(outline::Area(o)) < 1e-10f) return {};
    if (outline::Area(o) < 0) std::reverse(o.begin(), o.end());
    return o;
}

void Recentre(Mesh& mesh) {
    if (mesh.vertices.empty()) return;
    glm::vec3 lo = mesh.vertices.front().position, hi = lo;
    for (const MeshVertex& v : mesh.vertices) lo = glm::min(lo, v.position), hi = glm::max(hi, v.position);
    const glm::vec3 centre = (lo + hi) * 0.5f;
    for (MeshVertex& v : mesh.vertices) v.position -= centre;
    mesh.boundsMin = lo - centre;
    mesh.boundsMax = hi - centre;
}

}  // namespace

ExtrudeSettings ModelSettings(mainDBTypes::Type type) {
    ExtrudeSettings settings;
    settings.sections = true;
    settings.padded = type == mainDBTypes::Type::Gloves;
    settings.bevel = 0.005f;
    // A spine thick enough to grind an edge from; still well under the handle's thickness.
    settings.depth[static_cast<size_t>(Region::Blade)] = 0.018f;
    return settings;
}

Mesh ExtrudeShape(const WeaponShape& shape, const ExtrudeSettings& settings) {
    const auto [lo, hi] = shape.Bounds();
    const float extent = std::max({hi.x - lo.x, hi.y - lo.y, 1e-6f});
    const Placement placement{(lo + hi) * 0.5f, settings.length / extent};
    Mesh mesh;
    const float firstPart = -0.5f * static_cast<float>(shape.parts.size() - 1);
    for (size_t p = 0; p < shape.parts.size(); ++p) {
        const ShapePart& part = shape.parts[p];
        const float depth = settings.depth[static_cast<size_t>(part.region)];
        const float z = (firstPart + static_cast<float>(p)) * settings.partStep;
        for (const Polygon& polygon : part.polygons) {
            const Outline o = ModelOutline(polygon, placement);
            if (o.empty()) continue;
            const auto first = static_cast<uint32_t>(mesh.indices.size());
            AddSolid(mesh, placement, o, part.region, z, depth * 0.5f, settings, TakesPattern(part.region, shape.type));
            mesh.solids.push_back(
                {first, static_cast<uint32_t>(mesh.indices.size()) - first, static_cast<int>(p), part.region});
        }
    }
    Recentre(mesh);
    return mesh;
}

Mesh ExtrudeWeapon(mainDBTypes::Type type) { return ExtrudeShape(ShapeOf(type), ModelSettings(type)); }

Mesh ExtrudeWeapon(mainDBTypes::Type type, const ExtrudeSettings& settings) {
    return ExtrudeShape(ShapeOf(type), settings);
}

}  // namespace art
