#include <gtest/gtest.h>

#include "art/SurfaceMap.h"

namespace {

// A flat plate (unit box 0..1 x 0..0.5) with a small block standing proud on its right half.
class SurfaceMapTest : public ::testing::Test {
protected:
    static art::Mesh PlateWithBlock() {
        art::ExtrudeSettings settings;
        settings.depth.fill(0.04f);
        settings.depth[static_cast<size_t>(art::Region::Detail)] = 0.08f;
        settings.bevel = 0;
        const art::WeaponShape shape{mainDBTypes::Type::AKR,
                                     {{art::Region::Body, {art::Box(0, 0, 1, 0.5f)}},
                                      {art::Region::Detail, {art::Box(0.7f, 0.2f, 0.8f, 0.3f)}}}};
        return art::ExtrudeShape(shape, settings);
    }

    // Model space: x -0.5..0.5, y -0.25..0.25; the block spans x 0.2..0.3, y -0.05..0.05.
    art::SurfaceMap map{PlateWithBlock(), 0.005f};
};

TEST_F(SurfaceMapTest, CellsCarryTheNearestSurface) {
    const art::SurfaceMap::Cell& plate = map.CellAt({-0.3f, 0});
    const art::SurfaceMap::Cell& block = map.CellAt({0.25f, 0});
    EXPECT_EQ(plate.region, static_cast<int>(art::Region::Body));
    EXPECT_EQ(block.region, static_cast<int>(art::Region::Detail));
    EXPECT_GT(block.z, plate.z + 0.019f);
    EXPECT_GE(plate.level, 0);
    EXPECT_NE(plate.level, block.level);
    EXPECT_EQ(map.CellAt({0.9f, 0}).region, -1);
}

TEST_F(SurfaceMapTest, WindowsAnswerCoverAndFit) {
    struct Case {
        glm::vec2 centre, half;
        bool covers, fits;
    };
    const Case cases[] = {
        {{-0.3f, 0}, {0.05f, 0.05f}, true, true},     // on the plate
        {{0.17f, 0}, {0.05f, 0.05f}, true, false},    // reaches over the block, which stands above
        {{0.25f, 0}, {0.03f, 0.03f}, true, true},     // on top of the block
        {{0.25f, 0}, {0.08f, 0.03f}, true, false},    // the block's top and the plate far below it
        {{-0.47f, 0}, {0.05f, 0.05f}, false, false},  // past the plate's edge
        {{0, 0.2f}, {0.02f, 0.1f}, false, false},     // past the top edge, out of the grid
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.centre.x << ", " << c.centre.y);
        EXPECT_EQ(map.Covers(c.centre, c.half), c.covers);
        EXPECT_EQ(map.Fits(c.centre, c.half), c.fits);
    }
    EXPECT_NEAR(map.HighestZ({0.12f, 0}, {0.1f, 0.05f}), map.CellAt({0.25f, 0}).z, 1e-6f);
}

TEST(SurfaceMapEdgeTest, EmptyMeshGivesAnEmptyMap) {
    const art::SurfaceMap map(art::Mesh{}, 0.01f);
    EXPECT_FALSE(map.Covers({0, 0}, {0.01f, 0.01f}));
    EXPECT_FALSE(map.Fits({0, 0}, {0.01f, 0.01f}));
    EXPECT_EQ(map.At(-5, 7).region, -1);
}

}  // namespace
