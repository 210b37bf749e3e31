/*
 * Checks affine maps and the polygon builders against values known from plain geometry. Maps are
 * compared with the same steps applied one at a time, and shapes through their area.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "art/Geometry.h"

namespace {

using art::Affine;
using art::Point;

TEST(GeometryTest, AffineThenAndInverseCompose) {
    // Then adds a step that runs after the earlier ones. The uneven scale makes a swapped order
    // give a different point.
    const Affine map = Affine::Scale(2, 3).Then(Affine::Rotate(0.7f)).Then(Affine::Translate(5, -4));
    const Point p{1.5f, -2.25f};
    const Point q = map.Apply(p);
    const Point direct = Affine::Translate(5, -4).Apply(Affine::Rotate(0.7f).Apply(Affine::Scale(2, 3).Apply(p)));
    EXPECT_NEAR(q.x, direct.x, 1e-5f);
    EXPECT_NEAR(q.y, direct.y, 1e-5f);
    const Point back = map.Inverse().Apply(q);
    EXPECT_NEAR(back.x, p.x, 1e-5f);
    EXPECT_NEAR(back.y, p.y, 1e-5f);
}

TEST(GeometryTest, SingularMapInvertsToIdentity) {
    // Scaling x by 0 flattens the plane and cannot be undone, so the inverse falls back to leaving
    // points where they are.
    const Affine flat = Affine::Scale(0, 1).Inverse();
    EXPECT_EQ(flat.Apply({3, 4}), Point(3, 4));
}

TEST(GeometryTest, AreasOfTheBuilders) {
    // The sign depends on which way the contour winds, so only the size is compared.
    EXPECT_FLOAT_EQ(std::fabs(art::SignedArea(art::Box(0, 0, 4, 3))), 12);
    EXPECT_NEAR(std::fabs(art::SignedArea(art::Disc({0, 0}, 10, 256))), 314.16f, 0.5f);
    // Length 10 times the full width of 2, with nothing added at the ends.
    EXPECT_NEAR(std::fabs(art::SignedArea(art::ThickLine({{0, 0}, {10, 0}}, 2))), 20, 1e-4f);
    EXPECT_NEAR(std::fabs(art::SignedArea(art::RoundBox(0, 0, 10, 10, 0))), 100, 1e-3f);
    EXPECT_LT(std::fabs(art::SignedArea(art::RoundBox(0, 0, 10, 10, 3))), 100);
}

TEST(GeometryTest, CurveEndsWhereItIsTold) {
    const auto curve = art::Curve({0, 0}, {5, 10}, {10, 0}, 8);
    // Eight steps need nine points, both ends included.
    ASSERT_EQ(curve.size(), 9u);
    EXPECT_EQ(curve.front(), Point(0, 0));
    EXPECT_EQ(curve.back(), Point(10, 0));
    // Halfway along, the control point weighs one half and the ends a quarter each: 0.5 times 10
    // is 5.
    EXPECT_NEAR(curve[4].y, 5, 1e-5f);
}

}  // namespace
