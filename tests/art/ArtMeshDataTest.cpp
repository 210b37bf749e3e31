#include <gtest/gtest.h>

#include "art/ArtMeshData.h"

namespace {

art::Mesh OneTriangle() {
    art::Mesh mesh;
    mesh.vertices = {
        {{0, 0, 0}, {0, 0, 1}, {0, 0}, 3}, {{1, 0, 0}, {0, 0, 1}, {1, 0.25f}, 3}, {{0, 1, 0}, {0, 0, 1}, {0.5f, 1}, 3}};
    mesh.indices = {0, 1, 2};
    mesh.boundsMax = {1, 1, 0};
    return mesh;
}

// Art meshes carry picture coordinates (y down); the engine's uv has (0, 0) at the bottom-left.
TEST(ArtMeshDataTest, UvTurnsPictureRowsIntoTextureHeight) {
    const platform::MeshData data = art::ToMeshData(OneTriangle());
    ASSERT_TRUE(data.IsValid());
    EXPECT_EQ(data.vertices[0].uv, glm::vec2(0, 1));
    EXPECT_EQ(data.vertices[1].uv, glm::vec2(1, 0.75f));
    EXPECT_EQ(data.vertices[2].uv, glm::vec2(0.5f, 0));
    EXPECT_EQ(data.vertices[1].position, glm::vec3(1, 0, 0));
    EXPECT_EQ(data.boundsMax, glm::vec3(1, 1, 0));
}

TEST(ArtMeshDataTest, PlacementMapsTheUnitBoxOntoThePicture) {
    // The box starts at 0.12 and is 0.76 wide. Picture point (0.5, 1) goes to (0.5, 0.88), and the
    // flip then gives a height of 0.12, so placement comes before the flip.
    const platform::MeshData data = art::ToMeshData(OneTriangle(), art::Affine::UnitToBox(0.12f, 0.12f, 0.76f));
    EXPECT_NEAR(data.vertices[0].uv.x, 0.12f, 1e-6f);
    EXPECT_NEAR(data.vertices[0].uv.y, 0.88f, 1e-6f);
    EXPECT_NEAR(data.vertices[2].uv.x, 0.50f, 1e-6f);
    EXPECT_NEAR(data.vertices[2].uv.y, 0.12f, 1e-6f);
}

TEST(ArtMeshDataTest, HalfTurnFlipsBothAxesAndKeepsGeometryAndTheOutlinesOwnCoordinates) {
    const platform::MeshData data = art::ToMeshData(OneTriangle());
    const platform::MeshData turned = art::HalfTurnedUv(data);
    EXPECT_EQ(turned.indices, data.indices);
    for (size_t i = 0; i < data.vertices.size(); ++i) {
        EXPECT_EQ(turned.vertices[i].position, data.vertices[i].position);
        EXPECT_EQ(turned.vertices[i].uv, glm::vec2(1) - data.vertices[i].uv);
        // The second set keeps the coordinates from before the turn: the vertex at (1, 0.75) gets
        // uv (0, 0.25) and uv2 (1, 0.75).
        EXPECT_EQ(turned.vertices[i].uv2, data.vertices[i].uv);
    }
}

TEST(ArtMeshDataTest, BoundsHoldEveryVertex) {
    platform::MeshData data;
    // A mesh without vertices must give zero bounds, not the extreme start values of a minimum
    // search.
    art::ComputeBounds(data);
    EXPECT_EQ(data.boundsMin, glm::vec3(0));
    data.vertices = {{{1, -2, 3}, {}, {}}, {{-1, 4, 0}, {}, {}}};
    art::ComputeBounds(data);
    // Each axis is taken separately, so the corner (-1, -2, 0) mixes values from both vertices.
    EXPECT_EQ(data.boundsMin, glm::vec3(-1, -2, 0));
    EXPECT_EQ(data.boundsMax, glm::vec3(1, 4, 3));
}

}  // namespace
