#include <gtest/gtest.h>

#include <algorithm>

#include <glm/common.hpp>

#include "MeshTestSupport.h"
#include "art/BuiltInArt.h"
#include "art/FlatMeshes.h"

namespace {

// A unit square seen from the front, bowed towards the viewer in the middle: its edges lie on the
// surface it is laid on, and the light runs across it.
TEST(FlatMeshesTest, DecalIsAGentlyBowedUnitSquareFacingTheViewer) {
    const platform::MeshData decal = art::DecalMesh();
    ASSERT_TRUE(decal.IsValid());
    EXPECT_TRUE(meshtest::WindsWithNormals(decal));
    float lowest = 1, highest = -1, leanLeft = 0, leanRight = 0;
    for (const auto& v : decal.vertices) {
        lowest = std::min(lowest, v.position.z), highest = std::max(highest, v.position.z);
        EXPECT_NEAR(v.uv.x, v.position.x + 0.5f, 1e-6f);
        EXPECT_NEAR(v.uv.y, v.position.y + 0.5f, 1e-6f);
        EXPECT_GT(v.normal.z, 0.99f);
        if (v.position.x < -0.4f) leanLeft = std::min(leanLeft, v.normal.x);
        if (v.position.x > 0.4f) leanRight = std::max(leanRight, v.normal.x);
    }
    EXPECT_EQ(lowest, 0.0f);
    EXPECT_NEAR(highest, art::DecalBow, 1e-6f);
    EXPECT_LT(leanLeft, 0.0f);
    EXPECT_GT(leanRight, 0.0f);
    EXPECT_NEAR(decal.boundsMax.x - decal.boundsMin.x, 1.0f, 1e-6f);
    EXPECT_NEAR(decal.boundsMax.y - decal.boundsMin.y, 1.0f, 1e-6f);
}

// The front shows the whole picture the right way up; everything else reads one fixed spot.
TEST(FlatMeshesTest, CardAndCounterCarryThePictureOnTheirFront) {
    struct Case {
        const char* name;
        platform::MeshData mesh;
        glm::vec2 elsewhere;
    };
    const Case cases[] = {{"sticker", art::StickerCardMesh(), {0.5f, 0.5f}},
                          {"stattrack", art::StatTrackMesh(), {0.002f, 0.5f}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(c.mesh.IsValid());
        EXPECT_TRUE(meshtest::IsClosed(c.mesh));
        EXPECT_TRUE(meshtest::WindsWithNormals(c.mesh));
        glm::vec2 lo{1}, hi{0};
        for (const auto& v : c.mesh.vertices) {
            if (v.normal.z < 0.999f) {
                EXPECT_EQ(v.uv, c.elsewhere);
                continue;
            }
            lo = glm::min(lo, v.uv), hi = glm::max(hi, v.uv);
            // u follows x and v follows y across the face.
            const glm::vec2 size = glm::vec2(c.mesh.boundsMax - c.mesh.boundsMin);
            EXPECT_NEAR(v.uv.x, (v.position.x - c.mesh.boundsMin.x) / size.x, 0.02f);
            EXPECT_NEAR(v.uv.y, (v.position.y - c.mesh.boundsMin.y) / size.y, 0.05f);
        }
        EXPECT_EQ(lo, glm::vec2(0));
        EXPECT_EQ(hi, glm::vec2(1));
    }
}

TEST(FlatMeshesTest, CounterSidesReadTheDisplaysDarkRim) {
    const auto display = art::MakeBuiltInArt("art/stattrack");
    ASSERT_TRUE(display);
    // The same spot as the counter's coordinate in the test above, turned into a pixel.
    const int x = static_cast<int>(0.002f * display->width), y = static_cast<int>(0.5f * display->height);
    const uint8_t* rim = display->Pixel(x, y);
    // The three bytes sum to at most 765, so under 60 is nearly black.
    EXPECT_LT(rim[0] + rim[1] + rim[2], 60);
    EXPECT_EQ(rim[3], 255);
}

}  // namespace
