#include <gtest/gtest.h>

#include "MeshTestSupport.h"
#include "art/CharmMesh.h"

namespace {

// The metal parts are wires swept along a path; each must be a closed solid wound outwards, or the
// renderer shows holes and inside-out patches.
TEST(CharmMeshTest, MetalPartsAreClosedAndWoundOutwards) {
    const std::pair<const char*, platform::MeshData> parts[] = {
        {"ring", art::CharmRingMesh()}, {"chain", art::CharmChainMesh()}, {"clip", art::CharmClipMesh()}};
    for (const auto& [name, mesh] : parts) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(mesh.IsValid());
        EXPECT_TRUE(meshtest::IsClosed(mesh));
        EXPECT_TRUE(meshtest::WindsWithNormals(mesh));
    }
}

TEST(CharmMeshTest, ChainHangsInFourLinksBelowItsTop) {
    const platform::MeshData chain = art::CharmChainMesh();
    // Counting the rows of the column where the wire crosses the chain's axis finds each link's ends.
    int crossings = 0;
    bool inside = false;
    for (float y = 0.001f; y > -0.4f; y -= 0.001f) {
        bool hit = false;
        for (const auto& v : chain.vertices)
            hit = hit || (std::abs(v.position.y - y) < 0.0006f && std::abs(v.position.x) < 0.01f &&
                          std::abs(v.position.z) < 0.01f);
        if (hit && !inside) ++crossings;
        inside = hit;
    }
    EXPECT_GE(crossings, 4);
    EXPECT_LT(chain.boundsMin.y, -0.3f);
}

TEST(CharmMeshTest, BodyFollowsItsMotifAndUnknownMotifsStillGiveOne) {
    const platform::MeshData ring = art::CharmBodyMesh("ring"), dice = art::CharmBodyMesh("dice");
    const platform::MeshData unknown = art::CharmBodyMesh("no such motif");
    EXPECT_TRUE(ring.IsValid());
    EXPECT_TRUE(dice.IsValid());
    EXPECT_TRUE(unknown.IsValid());
    EXPECT_NE(ring.vertices.size(), dice.vertices.size());
    // A ring has a hole through its middle; a die does not.
    EXPECT_FALSE(meshtest::HitFromFront(ring, {0, 0}));
    EXPECT_TRUE(meshtest::HitFromFront(dice, {0, 0}));
}

}  // namespace
