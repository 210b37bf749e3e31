/*
 * Looks up the outline of each item type and checks that it stays in its unit box, carries the
 * regions its family needs, differs from the others once drawn, and scales into a target
 * rectangle. Most tests loop over all type values through TypeAt, and the trace names the type
 * that failed.
 */
#include <gtest/gtest.h>

#include <set>

#include "ArtTestSupport.h"
#include "art/ShapeRaster.h"
#include "art/WeaponShape.h"

namespace {

using Type = mainDBTypes::Type;
using art::Region;

Type TypeAt(int i) { return static_cast<Type>(i); }

TEST(WeaponShapeTest, EveryTypeHasAnOutlineInsideItsUnitBox) {
    for (int i = 0; i < mainDBTypes::TypeCount; ++i) {
        const art::WeaponShape& shape = art::ShapeOf(TypeAt(i));
        SCOPED_TRACE(std::string(EnumName(TypeAt(i))));
        EXPECT_EQ(shape.type, TypeAt(i));
        ASSERT_FALSE(shape.parts.empty());
        for (const art::ShapePart& part : shape.parts)
            for (const art::Polygon& polygon : part.polygons) {
                EXPECT_GE(polygon.size(), 3u);
                for (art::Point p : polygon) {
                    EXPECT_GE(p.x, 0.0f);
                    EXPECT_LE(p.x, 1.0f);
                    EXPECT_GE(p.y, 0.0f);
                    EXPECT_LE(p.y, 1.0f);
                }
            }
        const auto [low, high] = shape.Bounds();
        EXPECT_GT(high.x - low.x, 0.3f);  // big enough to read at icon size
    }
}

TEST(WeaponShapeTest, FamiliesHaveTheRegionsASkinColours) {
    for (int i = 0; i < mainDBTypes::TypeCount; ++i) {
        const Type type = TypeAt(i);
        const art::WeaponShape& shape = art::ShapeOf(type);
        SCOPED_TRACE(std::string(EnumName(type)));
        // The branch order matters. Gloves and Graffity are taken out of the knife branch by name,
        // so they fall through to the last one and need a Body instead of a blade and handle.
        if (mainDBTypes::IsGun(type)) {
            EXPECT_TRUE(shape.HasRegion(Region::Barrel));
            EXPECT_TRUE(shape.HasRegion(Region::Grip));
            EXPECT_TRUE(shape.HasRegion(Region::Body));
        } else if (mainDBTypes::IsKnifeClass(type) && type != Type::Gloves && type != Type::Graffity) {
            EXPECT_TRUE(shape.HasRegion(Region::Blade));
            EXPECT_TRUE(shape.HasRegion(Region::Handle));
        } else {
            EXPECT_TRUE(shape.HasRegion(Region::Body));
        }
    }
}

TEST(WeaponShapeTest, NoTwoTypesShareAnOutline) {
    std::set<uint64_t> seen;
    for (int i = 0; i < mainDBTypes::TypeCount; ++i) {
        const art::WeaponShape& shape = art::ShapeOf(TypeAt(i));
        // Each outline is fitted to the same 64 by 64 square first, so a difference in the hash
        // comes from the drawn silhouette and not from its original size.
        const art::Mask mask = art::SilhouetteMask(shape, art::FitShape(shape, 64, 64, 2), 64, 64);
        art::Canvas canvas(64, 64);
        canvas.Fill(mask, {1, 1, 1, 1});
        // insert reports false when the hash is already present, which names the later of two
        // matching types.
        EXPECT_TRUE(seen.insert(arttest::HashCanvas(canvas)).second) << EnumName(TypeAt(i));
    }
}

TEST(WeaponShapeTest, OutOfRangeTypeFallsBackToTheFirst) {
    EXPECT_EQ(art::ShapeOf(static_cast<Type>(99)).type, Type::AKR);
    EXPECT_EQ(art::ShapeOf(static_cast<Type>(-1)).type, Type::AKR);
}

TEST(WeaponShapeTest, FitKeepsTheOutlineInsideTheMargin) {
    const art::WeaponShape& shape = art::ShapeOf(Type::AWM);
    const art::Affine fit = art::FitShape(shape, 200, 100, 10);
    const auto [low, high] = shape.Bounds();
    // A margin of 10 in a 200 by 100 target leaves x from 10 to 190 and y from 10 to 90. The 0.01
    // slack covers float rounding.
    const art::Point a = fit.Apply(low), b = fit.Apply(high);
    EXPECT_GE(a.x, 9.99f);
    EXPECT_GE(a.y, 9.99f);
    EXPECT_LE(b.x, 190.01f);
    EXPECT_LE(b.y, 90.01f);
    EXPECT_TRUE(std::abs(a.x - 10) < 0.01f || std::abs(a.y - 10) < 0.01f);  // touches the margin on one axis
}

}  // namespace
