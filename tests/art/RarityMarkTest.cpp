/*
 * Checks that rarity signs can be told apart by outline, keep within the box they are given and
 * take the colour passed in. The outlines are examined both as polygons and as pixels filled
 * through a mask.
 */
#include <gtest/gtest.h>

#include <set>

#include "ArtTestSupport.h"
#include "art/RarityMark.h"

namespace {

using Rarity = mainDBTypes::RarityGradation;

// The sign's outline alone, as a colour-blind player sees it: no colour at all.
uint64_t ShapeHash(Rarity rarity) {
    // A sign 32 wide placed at 4, 4 ends at 36, which leaves a margin of four pixels on each side.
    art::Mask mask(40, 40);
    mask.Fill(art::RarityShape(rarity, 4, 4, 32));
    art::Canvas canvas(40, 40);
    canvas.Fill(mask, {1, 1, 1, 1});
    return arttest::HashCanvas(canvas);
}

TEST(RarityMarkTest, EveryRarityHasItsOwnShape) {
    std::set<uint64_t> shapes;
    for (int r = 0; r < mainDBTypes::RarityCount; ++r) shapes.insert(ShapeHash(static_cast<Rarity>(r)));
    EXPECT_EQ(shapes.size(), static_cast<size_t>(mainDBTypes::RarityCount));
}

TEST(RarityMarkTest, SignStaysInItsCornerBox) {
    for (int r = 0; r < mainDBTypes::RarityCount; ++r)
        for (const art::Polygon& polygon : art::RarityShape(static_cast<Rarity>(r), 10, 20, 30))
            for (art::Point p : polygon) {
                // The box starts at (10, 20) and is 30 wide, so it ends at (40, 50); the extra
                // 0.01 allows for rounding.
                EXPECT_GE(p.x, 9.99f);
                EXPECT_LE(p.x, 40.01f);
                EXPECT_GE(p.y, 19.99f);
                EXPECT_LE(p.y, 50.01f);
            }
}

TEST(RarityMarkTest, MarkIsDrawnInTheRarityColour) {
    art::Canvas canvas(64, 64);
    art::DrawRarityMark(canvas, Rarity::Legendary, {1, 0, 0.5f, 1}, 0, 0, 64);
    const art::Rgba centre = canvas.At(32, 36);
    EXPECT_GT(centre.r, 0.9f);
    EXPECT_LT(centre.g, 0.1f);
    EXPECT_FLOAT_EQ(canvas.At(63, 63).a, 0);
}

}  // namespace
