/*
 * Checks the coverage masks that shapes are drawn with. A pixel holds the share of its area that a
 * shape covers, from 0 to 1, so the sum over a mask is the area in pixels, and most tests compare
 * that sum with an area worked out by hand. The fills come first, with their edges, winding,
 * clipping and combining; then the operations that return a changed copy, such as blurring,
 * growing and shifting.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <numeric>

#include "art/Mask.h"

namespace {

using art::Mask;
using art::MaskOp;
using art::Point;
using art::Polygon;

float Total(const Mask& mask) {
    const auto& v = mask.Values();
    return std::accumulate(v.begin(), v.end(), 0.0f);
}

TEST(MaskTest, PixelAlignedBoxCoversExactlyItsPixels) {
    Mask mask(16, 16);
    // The arguments are two opposite corners, and the far one is exclusive: columns 2 to 5 and
    // rows 3 to 4, 8 pixels in all.
    mask.Fill(art::Box(2, 3, 6, 5));
    EXPECT_FLOAT_EQ(Total(mask), 8);
    EXPECT_FLOAT_EQ(mask.At(2, 3), 1);
    EXPECT_FLOAT_EQ(mask.At(5, 4), 1);
    EXPECT_FLOAT_EQ(mask.At(6, 4), 0);
    EXPECT_FLOAT_EQ(mask.At(1, 3), 0);
    EXPECT_FLOAT_EQ(mask.At(2, 5), 0);
}

TEST(MaskTest, EdgesThroughPixelsGivePartialCoverage) {
    Mask mask(8, 8);
    // The box starts halfway across column 1 and a quarter into row 1, so pixel (1, 1) is covered
    // 0.5 by 0.75, or 0.375.
    mask.Fill(art::Box(1.5f, 1.25f, 3.5f, 2.25f));
    EXPECT_NEAR(mask.At(1, 1), 0.5f * 0.75f, 1e-5f);
    EXPECT_NEAR(mask.At(2, 1), 0.75f, 1e-5f);
    EXPECT_NEAR(mask.At(3, 2), 0.5f * 0.25f, 1e-5f);
    EXPECT_NEAR(Total(mask), 2.0f, 1e-4f);
}

TEST(MaskTest, CoverageAddsUpToTheArea) {
    struct Case {
        Polygon shape;
        float area;
    };
    // The disc's area is pi times 20 squared, and the ring takes off pi times 10 squared. The
    // triangle is half a cross product: (56 * 54 - 16 * 6) / 2 = 1464.
    const Case cases[] = {
        {art::Disc({32, 32}, 20, 256), std::numbers::pi_v<float> * 400},
        {{{4, 4}, {60, 10}, {20, 58}}, 0.5f * std::fabs((60 - 4) * (58 - 4) - (20 - 4) * (10 - 4))},
        {art::Ring({32, 32}, 20, 10, 256), std::numbers::pi_v<float> * 300},
    };
    for (const Case& c : cases) {
        Mask mask(64, 64);
        mask.Fill(c.shape);
        // One per cent leaves room for circles being polygons of 256 sides.
        EXPECT_NEAR(Total(mask), c.area, c.area * 0.01f);
    }
}

TEST(MaskTest, ClockwiseAndAnticlockwiseContoursFillAlike) {
    Polygon forward{{3, 3}, {12, 4}, {9, 13}};
    Polygon backward(forward.rbegin(), forward.rend());
    Mask a(16, 16), b(16, 16);
    a.Fill(forward);
    b.Fill(backward);
    EXPECT_EQ(a.Values(), b.Values());
}

TEST(MaskTest, OverlappingContoursUniteRatherThanCancel) {
    Mask mask(16, 16);
    // The second square winds against the first, so adding up windings across contours would empty
    // the shared 5 by 5 corner. It must be filled and counted once: 175.
    mask.Fill(std::vector<Polygon>{art::Box(0, 0, 10, 10), {{5, 5}, {5, 15}, {15, 15}, {15, 5}}});
    EXPECT_FLOAT_EQ(mask.At(7, 7), 1);
    EXPECT_FLOAT_EQ(Total(mask), 100 + 100 - 25);
}

TEST(MaskTest, ShapesOutsideThePictureAreClippedNotWrapped) {
    Mask mask(8, 8);
    mask.Fill(art::Box(-20, -20, 4, 4));
    mask.Fill(art::Box(6, 6, 40, 40));
    // The first box keeps 4 by 4 pixels inside the picture and the second 2 by 2.
    EXPECT_FLOAT_EQ(Total(mask), 16 + 4);
    EXPECT_FLOAT_EQ(mask.At(0, 0), 1);
    EXPECT_FLOAT_EQ(mask.At(7, 7), 1);
    EXPECT_FLOAT_EQ(mask.At(7, 0), 0);
}

TEST(MaskTest, SubtractAndIntersect) {
    Mask mask(10, 10);
    mask.Fill(art::Box(0, 0, 10, 10));
    mask.Fill(art::Box(0, 0, 5, 10), MaskOp::Subtract);
    EXPECT_FLOAT_EQ(Total(mask), 50);
    // The right half is left, 5 columns wide, and the top two rows of it survive: 10 pixels.
    mask.Fill(art::Box(0, 0, 10, 2), MaskOp::Intersect);
    EXPECT_FLOAT_EQ(Total(mask), 10);
    EXPECT_FLOAT_EQ(mask.At(7, 9), 0);  // a row the intersecting shape never touched empties too
}

TEST(MaskTest, HoleWalkedTheOtherWayInsideOneContourStaysOpen) {
    // Outline, a step in, the hole the other way round, the step back: the two steps cancel.
    Polygon joined = art::Box(0, 0, 20, 20);
    // Returning to the start closes the outline before the step inwards. Windings do cancel here,
    // unlike between separate contours, because this is a single contour.
    joined.push_back(joined.front());
    const Polygon hole{{5, 5}, {5, 15}, {15, 15}, {15, 5}};
    joined.insert(joined.end(), hole.begin(), hole.end());
    joined.push_back(hole.front());
    Mask mask(20, 20);
    mask.Fill(joined);
    EXPECT_FLOAT_EQ(mask.At(10, 10), 0);
    EXPECT_FLOAT_EQ(mask.At(2, 2), 1);
    // The 20 by 20 outline less the 10 by 10 hole.
    EXPECT_NEAR(Total(mask), 300, 1e-3f);
}

TEST(MaskTest, BlurKeepsTheTotalAndSpreadsIt) {
    Mask mask(40, 40);
    mask.Fill(art::Box(15, 15, 25, 25));
    const Mask blurred = mask.Blurred(3);
    // The box is 15 pixels from each border, far enough that a blur of 3 loses next to nothing
    // over the edge.
    EXPECT_NEAR(Total(blurred), Total(mask), 0.5f);
    EXPECT_GT(blurred.At(13, 20), 0);
    EXPECT_LT(blurred.At(20, 20), 1.0001f);
    // A corner pixel loses coverage towards two sides at once.
    EXPECT_LT(blurred.At(15, 15), 0.9f);
}

TEST(MaskTest, DilateGrowsByTheRadiusExactly) {
    Mask mask(20, 20);
    mask.Fill(art::Box(8, 8, 12, 12));
    const Mask grown = mask.Dilated(2);
    // The corner itself is filled, so the growth is square and not rounded: 4 by 4 becomes 8 by 8,
    // which is 64.
    EXPECT_FLOAT_EQ(grown.At(6, 6), 1);
    EXPECT_FLOAT_EQ(grown.At(5, 10), 0);
    EXPECT_FLOAT_EQ(Total(grown), 64);
}

TEST(MaskTest, GrowAndShrinkMoveTheEdge) {
    Mask mask(40, 40);
    mask.Fill(art::Box(10, 10, 30, 30));
    EXPECT_GT(Total(mask.Grown(3)), Total(mask));
    EXPECT_LT(Total(mask.Grown(-3)), Total(mask));
    // This pixel's centre is 1.5 outside the old edge at 10, within reach of a growth of 3; the
    // next check looks 1.5 inside it.
    EXPECT_GT(mask.Grown(3).At(8, 20), 0.5f);
    EXPECT_LT(mask.Grown(-3).At(11, 20), 0.5f);
}

TEST(MaskTest, ShiftMovesAndDropsWhatFallsOff) {
    Mask mask(10, 10);
    mask.Fill(art::Box(8, 0, 10, 1));
    // Pixels (8, 0) and (9, 0) move to (9, 2) and (10, 2), and the second is off the picture.
    const Mask moved = mask.Shifted(1, 2);
    EXPECT_FLOAT_EQ(moved.At(9, 2), 1);
    EXPECT_FLOAT_EQ(Total(moved), 1);
}

}  // namespace
