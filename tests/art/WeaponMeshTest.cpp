#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <tuple>

#include <glm/geometric.hpp>

#include "art/WeaponMesh.h"

namespace {

using Type = mainDBTypes::Type;
using Key = std::tuple<float, float, float>;

// Corners weld only when their coordinates compare equal, with no tolerance. Neighbouring faces
// must therefore produce the same floats for a shared corner, or the closed-solid check sees a
// gap.
Key KeyOf(glm::vec3 p) { return {p.x, p.y, p.z}; }

// Here t is the position of the triangle's first index, not the triangle's number, so it must be a
// multiple of three. The result is not normalised: it points to the side from which the corners
// run counter-clockwise, and its length is twice the triangle's area.
glm::vec3 FaceNormal(const art::Mesh& mesh, size_t t) {
    const glm::vec3 a = mesh.vertices[mesh.indices[t]].position, b = mesh.vertices[mesh.indices[t + 1]].position,
                    c = mesh.vertices[mesh.indices[t + 2]].position;
    return glm::cross(b - a, c - a);
}

// Every type's mesh, built once: the checks below loop over all of them.
class WeaponMeshTest : public ::testing::Test {
protected:
    // Runs once before the first test of the suite. Meshes are pushed in type order, so meshes[i]
    // belongs to the type with value i, and later tests index by type on that basis.
    static void SetUpTestSuite() {
        for (int i = 0; i < mainDBTypes::TypeCount; ++i) meshes.push_back(art::ExtrudeWeapon(static_cast<Type>(i)));
    }
    static std::vector<art::Mesh> meshes;
};
std::vector<art::Mesh> WeaponMeshTest::meshes;

TEST_F(WeaponMeshTest, EveryTypeGivesWellFormedTriangles) {
    for (size_t m = 0; m < meshes.size(); ++m) {
        SCOPED_TRACE(m);
        const art::Mesh& mesh = meshes[m];
        ASSERT_FALSE(mesh.indices.empty());
        ASSERT_EQ(mesh.indices.size() % 3, 0u);
        for (uint32_t index : mesh.indices) ASSERT_LT(index, mesh.vertices.size());
        for (size_t t = 0; t < mesh.indices.size(); t += 3) {
            const glm::vec3 face = FaceNormal(mesh, t);
            ASSERT_GT(glm::length(face), 1e-12f) << "triangle " << t / 3;
            // Each corner's normal leans the way the triangle faces: the face's own on flat and
            // chamfered faces, the rounded surface's on tubes and grips, so winding and normals agree.
            for (size_t k = 0; k < 3; ++k) {
                const glm::vec3 n = mesh.vertices[mesh.indices[t + k]].normal;
                ASSERT_NEAR(glm::length(n), 1.0f, 1e-4f);
                ASSERT_GT(glm::dot(n, glm::normalize(face)), 0.5f) << "triangle " << t / 3;
            }
        }
        for (const art::MeshVertex& v : mesh.vertices) ASSERT_LT(v.region, art::RegionCount);
    }
}

// Each solid on its own is watertight: welded by position, every directed edge is met once by its
// reverse, and the enclosed volume is positive (normals point out).
TEST_F(WeaponMeshTest, EverySolidIsClosedAndFacesOutward) {
    for (size_t m = 0; m < meshes.size(); ++m) {
        const art::Mesh& mesh = meshes[m];
        uint32_t covered = 0;
        for (size_t s = 0; s < mesh.solids.size(); ++s) {
            SCOPED_TRACE(testing::Message() << "type " << m << " solid " << s);
            const art::MeshSolid& solid = mesh.solids[s];
            // Solids must lie back to back in the index list: each starts where the previous one
            // ended. Together with the total compared after the loop, this shows that no index is
            // left out or claimed twice.
            ASSERT_EQ(solid.firstIndex, covered);
            covered += solid.indexCount;
            std::map<std::pair<Key, Key>, int> directed;
            float volume = 0;
            for (uint32_t t = solid.firstIndex; t < solid.firstIndex + solid.indexCount; t += 3) {
                for (uint32_t k = 0; k < 3; ++k) {
                    const glm::vec3 a = mesh.vertices[mesh.indices[t + k]].position;
                    const glm::vec3 b = mesh.vertices[mesh.indices[t + (k + 1) % 3]].position;
                    // Two neighbouring triangles with the same winding cross their shared edge in
                    // opposite directions. A count of two for one direction means a flipped or
                    // doubled face, and a missing reverse means a hole.
                    ++directed[{KeyOf(a), KeyOf(b)}];
                }
                // Adds the signed volume of the tetrahedron between the origin and this triangle.
                // Over a closed surface the parts outside the solid cancel, so the sum is the
                // enclosed volume wherever the solid lies, and it turns negative if the faces
                // point inward.
                volume += glm::dot(mesh.vertices[mesh.indices[t]].position, FaceNormal(mesh, t)) / 6;
            }
            bool closed = true;
            for (const auto& [edge, count] : directed) {
                const auto back = directed.find({edge.second, edge.first});
                closed = closed && count == 1 && back != directed.end() && back->second == 1;
            }
            EXPECT_TRUE(closed);
            EXPECT_GT(volume, 0.0f);
        }
        EXPECT_EQ(covered, mesh.indices.size());
    }
}

TEST_F(WeaponMeshTest, ModelIsCentredAndAboutOneUnitLong) {
    for (size_t m = 0; m < meshes.size(); ++m) {
        SCOPED_TRACE(m);
        const art::Mesh& mesh = meshes[m];
        const glm::vec3 size = mesh.boundsMax - mesh.boundsMin;
        // The two corners cancel out only when the box is centred on the origin on all three axes.
        EXPECT_NEAR(glm::length(mesh.boundsMax + mesh.boundsMin), 0.0f, 1e-5f);
        EXPECT_NEAR(std::max(size.x, size.y), 1.0f, 0.01f);
        EXPECT_GT(size.z, 0.005f);
        EXPECT_LT(size.z, 0.15f);
        for (const art::MeshVertex& v : mesh.vertices) {
            ASSERT_TRUE(glm::all(glm::lessThanEqual(v.position, mesh.boundsMax)));
            ASSERT_TRUE(glm::all(glm::greaterThanEqual(v.position, mesh.boundsMin)));
        }
    }
}

// On the front cap uv is the silhouette's own unit-box point: x maps to u, y is flipped against v.
TEST_F(WeaponMeshTest, FrontCapUvIsTheSilhouettePoint) {
    for (size_t m = 0; m < meshes.size(); ++m) {
        SCOPED_TRACE(m);
        const art::Mesh& mesh = meshes[m];
        const art::MeshVertex* first = nullptr;
        for (const art::MeshVertex& v : mesh.vertices) {
            // Keeps only corners that face straight forward; side walls, chamfers and the back cap
            // have a smaller z in their normal.
            if (v.normal.z < 0.9999f) continue;
            ASSERT_TRUE(v.uv.x >= 0 && v.uv.x <= 1 && v.uv.y >= 0 && v.uv.y <= 1);
            if (!first) first = &v;
            const glm::vec2 duv = v.uv - first->uv;
            const glm::vec2 dxy{v.position.x - first->position.x, v.position.y - first->position.y};
            // One unit of model length per longest side of the outline's box, so the ratio is fixed.
            ASSERT_NEAR(duv.x * dxy.y, -duv.y * dxy.x, 1e-5f);
            // The signs give the directions: u grows with x while v falls as y grows. Products are
            // used instead of ratios because two points may share an x or y, which would mean
            // dividing by zero.
            ASSERT_GE(duv.x * dxy.x, -1e-9f);
            ASSERT_LE(duv.y * dxy.y, 1e-9f);
        }
        ASSERT_NE(first, nullptr);
    }
}

// z extent of the solids of one region, across the type's mesh.
float RegionDepth(const art::Mesh& mesh, art::Region region) {
    // The limits start inverted so that the first vertex replaces both. A region with no solid
    // returns about -2e9, which fails the equality checks in the caller.
    float lo = 1e9f, hi = -1e9f;
    for (const art::MeshSolid& solid : mesh.solids) {
        if (solid.region != region) continue;
        for (uint32_t i = solid.firstIndex; i < solid.firstIndex + solid.indexCount; ++i) {
            lo = std::min(lo, mesh.vertices[mesh.indices[i]].position.z);
            hi = std::max(hi, mesh.vertices[mesh.indices[i]].position.z);
        }
    }
    return hi - lo;
}

TEST_F(WeaponMeshTest, DepthFollowsTheRegionSettings) {
    art::ExtrudeSettings settings;
    // With no step between parts, the parts of a region share the same depth range, so the
    // measured extent is the depth setting alone and not depth plus stagger.
    settings.partStep = 0;
    settings.depth[static_cast<size_t>(art::Region::Blade)] = 0.02f;
    settings.depth[static_cast<size_t>(art::Region::Handle)] = 0.07f;
    const art::Mesh knife = art::ExtrudeWeapon(Type::Karambit, settings);
    EXPECT_NEAR(RegionDepth(knife, art::Region::Blade), 0.02f, 1e-5f);
    EXPECT_NEAR(RegionDepth(knife, art::Region::Handle), 0.07f, 1e-5f);
    const art::Mesh& standard = meshes[static_cast<size_t>(Type::Karambit)];
    EXPECT_LT(RegionDepth(standard, art::Region::Blade), RegionDepth(standard, art::Region::Handle));
}

// Later parts sit in front of earlier ones so coplanar caps of overlapping parts never fight.
TEST_F(WeaponMeshTest, LaterPartsSitFurtherForward) {
    art::ExtrudeSettings settings;
    // Equal depth for each region leaves the part step as the reason one front lies ahead of
    // another.
    settings.depth.fill(0.03f);
    const art::Mesh mesh = art::ExtrudeWeapon(Type::AKR, settings);
    float lastFront = -1e9f;
    int lastPart = -1;
    for (const art::MeshSolid& solid : mesh.solids) {
        float front = -1e9f;
        for (uint32_t i = solid.firstIndex; i < solid.firstIndex + solid.indexCount; ++i) {
            front = std::max(front, mesh.vertices[mesh.indices[i]].position.z);
        }
        if (solid.part != lastPart) {
            // Only the first solid of each new part is compared. Half a step is demanded instead
            // of a whole one, which leaves room for rounding but still fails if two fronts
            // coincide.
            EXPECT_GT(front, lastFront + settings.partStep * 0.5f);
            lastFront = front;
            lastPart = solid.part;
        }
    }
    // Without this the loop would also pass on a mesh with no solids, where lastPart stays -1.
    EXPECT_GT(lastPart, 3);
}

TEST_F(WeaponMeshTest, BevelAddsChamferFacesThatCatchSideLight) {
    art::ExtrudeSettings flat;
    flat.bevel = 0;
    const art::Mesh sharp = art::ExtrudeWeapon(Type::Deagle, flat);
    const art::Mesh& bevelled = meshes[static_cast<size_t>(Type::Deagle)];
    const auto slanted = [](const art::Mesh& mesh) {
        int count = 0;
        for (const art::MeshVertex& v : mesh.vertices)
            count += std::abs(v.normal.z) > 0.1f && std::abs(v.normal.z) < 0.99f;
        return count;
    };
    EXPECT_EQ(slanted(sharp), 0);
    EXPECT_GT(slanted(bevelled), static_cast<int>(bevelled.vertices.size()) / 5);
}

// Vertices of one region's solids.
std::vector<art::MeshVertex> RegionVertices(const art::Mesh& mesh, art::Region region) {
    std::vector<art::MeshVertex> out;
    for (const art::MeshSolid& solid : mesh.solids) {
        if (solid.region != region) continue;
        for (uint32_t i = solid.firstIndex; i < solid.firstIndex + solid.indexCount; ++i)
            out.push_back(mesh.vertices[mesh.indices[i]]);
    }
    return out;
}

// Round parts are smooth: within one triangle of a barrel the normal turns, so its light changes
// across the triangle; a receiver's faces stay flat, each triangle one normal.
TEST_F(WeaponMeshTest, TubesAreSmoothAndReceiversHard) {
    for (Type type : {Type::AKR, Type::M4, Type::AWM, Type::Deagle, Type::MP5}) {
        SCOPED_TRACE(EnumName(type));
        const art::Mesh& mesh = meshes[static_cast<size_t>(type)];
        const auto turning = [&](art::Region region) {
            const std::vector<art::MeshVertex> corners = RegionVertices(mesh, region);
            int turned = 0, triangles = 0;
            for (size_t t = 0; t + 2 < corners.size(); t += 3, ++triangles)
                turned += glm::dot(corners[t].normal, corners[t + 1].normal) < 0.999f ||
                          glm::dot(corners[t].normal, corners[t + 2].normal) < 0.999f;
            return triangles == 0 ? 0.0f : static_cast<float>(turned) / static_cast<float>(triangles);
        };
        EXPECT_GT(turning(art::Region::Barrel), 0.5f);
        EXPECT_EQ(turning(art::Region::Body), 0.0f);
    }
}

// The solid of a region reaching furthest along x: a barrel's tube, a blade proper.
std::vector<art::MeshVertex> LongestSolid(const art::Mesh& mesh, art::Region region) {
    std::vector<art::MeshVertex> longest;
    float longestSpan = 0;
    for (const art::MeshSolid& solid : mesh.solids) {
        if (solid.region != region) continue;
        std::vector<art::MeshVertex> corners;
        float lo = 1, hi = -1;
        for (uint32_t i = solid.firstIndex; i < solid.firstIndex + solid.indexCount; ++i) {
            corners.push_back(mesh.vertices[mesh.indices[i]]);
            lo = std::min(lo, corners.back().position.x), hi = std::max(hi, corners.back().position.x);
        }
        if (hi - lo > longestSpan) longestSpan = hi - lo, longest = std::move(corners);
    }
    return longest;
}

// A barrel is as deep as it is tall, so it reads round from any side.
TEST_F(WeaponMeshTest, BarrelsAreAboutAsDeepAsTheyAreTall) {
    // The AKR's barrel tube: 2.6 grid units tall in a 94.5-unit long outline.
    const std::vector<art::MeshVertex> barrel =
        LongestSolid(meshes[static_cast<size_t>(Type::AKR)], art::Region::Barrel);
    ASSERT_FALSE(barrel.empty());
    float lo = 1, hi = -1, top = -1, bottom = 1;
    const float tall = 2.6f / 94.5f;
    for (const art::MeshVertex& v : barrel) {
        lo = std::min(lo, v.position.z), hi = std::max(hi, v.position.z);
        top = std::max(top, v.position.y), bottom = std::min(bottom, v.position.y);
    }
    EXPECT_NEAR(top - bottom, tall, 0.002f);
    EXPECT_NEAR(hi - lo, top - bottom, 0.25f * tall);
}

// Blades grind down from the spine to a thin edge: the blade is thickest inside its outline, and
// round the outline itself only a thin edge stands.
TEST_F(WeaponMeshTest, BladesTaperToTheirEdge) {
    for (Type type : {Type::Karambit, Type::Tanto, Type::Kukri, Type::Butterfly, Type::Stiletto}) {
        SCOPED_TRACE(EnumName(type));
        const art::Mesh& mesh = meshes[static_cast<size_t>(type)];
        const std::vector<art::MeshVertex> blade = LongestSolid(mesh, art::Region::Blade);
        ASSERT_FALSE(blade.empty());
        float lo = 1, hi = -1;
        for (const art::MeshVertex& v : blade) lo = std::min(lo, v.position.z), hi = std::max(hi, v.position.z);
        EXPECT_GT(hi - lo, 0.015f);
        int rim = 0, thin = 0;
        for (const art::MeshVertex& v : blade) {
            if (std::abs(v.normal.z) > 0.2f) continue;
            ++rim;
            thin += 2 * std::abs(v.position.z - (lo + hi) / 2) < 0.3f * (hi - lo);
        }
        ASSERT_GT(rim, 0);
        EXPECT_GT(static_cast<float>(thin) / static_cast<float>(rim), 0.9f);
        EXPECT_LT(hi - lo, RegionDepth(mesh, art::Region::Handle));
    }
}

// Gloves are padded: round their outline the surface curves from the front over to the back, with
// hardly any upright wall standing between the two.
TEST_F(WeaponMeshTest, GlovesAreRoundedAllOver) {
    const auto uprightWalls = [](const art::Mesh& mesh) {
        int walls = 0, sides = 0;
        for (size_t t = 0; t + 2 < mesh.indices.size(); t += 3) {
            int upright = 0, capped = 0;
            for (size_t k = 0; k < 3; ++k) {
                const float z = std::abs(mesh.vertices[mesh.indices[t + k]].normal.z);
                upright += z < 0.05f;
                capped += z > 0.999f;
            }
            if (capped == 3) continue;
            ++sides;
            walls += upright == 3;
        }
        return static_cast<float>(walls) / static_cast<float>(std::max(sides, 1));
    };
    EXPECT_LT(uprightWalls(meshes[static_cast<size_t>(Type::Gloves)]), 0.1f);
    // A receiver, by contrast, stands on upright walls.
    EXPECT_GT(uprightWalls(meshes[static_cast<size_t>(Type::Deagle)]), 0.2f);
}

TEST_F(WeaponMeshTest, OutOfRangeTypeGivesTheFirstTypesModel) {
    const art::Mesh fallback = art::ExtrudeWeapon(static_cast<Type>(99));
    EXPECT_EQ(fallback.vertices.size(), meshes[0].vertices.size());
    EXPECT_EQ(fallback.indices, meshes[0].indices);
}

}  // namespace

namespace {

// Any outline set extrudes, not just the item types': a square becomes a box of the asked length
// and depth, its front cap's uv the square's own unit box.
TEST(ExtrudeShapeTest, ExtrudesAnyOutline) {
    art::ExtrudeSettings settings;
    settings.depth.fill(0.1f);
    settings.bevel = 0;
    settings.length = 2;
    const art::Mesh box = art::ExtrudeShape(
        {mainDBTypes::Type::AKR, {{art::Region::Body, {art::Box(0.25f, 0.25f, 0.75f, 0.75f)}}}}, settings);
    ASSERT_EQ(box.solids.size(), 1u);
    EXPECT_NEAR(box.boundsMax.x - box.boundsMin.x, 2.0f, 1e-5f);
    EXPECT_NEAR(box.boundsMax.z - box.boundsMin.z, 0.1f, 1e-5f);
    for (const art::MeshVertex& v : box.vertices) {
        if (v.normal.z < 0.999f) continue;
        EXPECT_NEAR(v.uv.x, 0.5f + v.position.x / 4, 1e-5f);
        EXPECT_NEAR(v.uv.y, 0.5f - v.position.y / 4, 1e-5f);
    }
    EXPECT_TRUE(art::ExtrudeShape({mainDBTypes::Type::AKR, {}}).indices.empty());
}

TEST(ExtrudeShapeTest, WeaponIsItsOutlineExtruded) {
    const art::Mesh weapon = art::ExtrudeWeapon(Type::Kunai),
                    shape = art::ExtrudeShape(art::ShapeOf(Type::Kunai), art::ModelSettings(Type::Kunai));
    EXPECT_EQ(weapon.indices, shape.indices);
    ASSERT_EQ(weapon.vertices.size(), shape.vertices.size());
    for (size_t i = 0; i < weapon.vertices.size(); ++i)
        EXPECT_EQ(weapon.vertices[i].position, shape.vertices[i].position);
}

}  // namespace
