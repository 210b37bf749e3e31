#include <gtest/gtest.h>

#include "art/MaskPainter.h"
#include "art/ShapeRaster.h"
#include "art/WeaponShape.h"

namespace {

using Type = mainDBTypes::Type;
using art::Region;

// Coverage of one region that no later part hides, in the mask's pixels.
art::Mask VisibleRegion(Type type, Region region, int size) {
    const art::WeaponShape& shape = art::ShapeOf(type);
    const art::Affine map = art::Affine::Scale(static_cast<float>(size), static_cast<float>(size));
    art::Mask out(size, size);
    for (const art::ShapePart& part : shape.parts)
        art::FillPart(out, part, map, part.region == region ? art::MaskOp::Union : art::MaskOp::Subtract);
    return out.Grown(-3);
}

TEST(MaskPainterTest, MaskIsOpaqueGreyAlignedToTheOutline) {
    const art::Canvas mask = art::PaintPatternMask(Type::AKR, 128);
    ASSERT_EQ(mask.Width(), 128);
    for (int y = 0; y < 128; y += 5)
        for (int x = 0; x < 128; x += 5) {
            const art::Rgba c = mask.At(x, y);
            EXPECT_FLOAT_EQ(c.a, 1);
            EXPECT_FLOAT_EQ(c.r, c.g);
            EXPECT_FLOAT_EQ(c.g, c.b);
        }
    EXPECT_FLOAT_EQ(mask.At(2, 2).r, 0);  // outside the outline
}

TEST(MaskPainterTest, PatternShowsOnBodiesAndBladesNotOnBarrelsOrGrips) {
    struct Case {
        Type type;
        Region region;
        bool shows;
    };
    const Case cases[] = {{Type::AKR, Region::Body, true},        {Type::AKR, Region::Barrel, false},
                          {Type::AKR, Region::Grip, false},       {Type::AWM, Region::Stock, true},
                          {Type::AWM, Region::Sight, false},      {Type::Karambit, Region::Blade, true},
                          {Type::Karambit, Region::Guard, false}, {Type::Deagle, Region::Body, true}};
    const int size = 256;
    for (const Case& c : cases) {
        const art::Mask coverage = art::PatternCoverage(c.type, size);
        const art::Mask region = VisibleRegion(c.type, c.region, size);
        double inside = 0, area = 0;
        for (int y = 0; y < size; ++y)
            for (int x = 0; x < size; ++x) {
                inside += coverage.At(x, y) * region.At(x, y);
                area += region.At(x, y);
            }
        ASSERT_GT(area, 0) << EnumName(c.type) << " " << art::RegionName(c.region);
        const double share = inside / area;
        EXPECT_EQ(share > 0.9, c.shows) << EnumName(c.type) << " " << art::RegionName(c.region) << ": " << share;
        EXPECT_EQ(share < 0.1, !c.shows) << EnumName(c.type) << " " << art::RegionName(c.region) << ": " << share;
    }
}

TEST(MaskPainterTest, EveryTypeHasSomewhereForThePattern) {
    for (int i = 0; i < mainDBTypes::TypeCount; ++i) {
        const art::Mask coverage = art::PatternCoverage(static_cast<Type>(i), 64);
        float total = 0;
        for (float v : coverage.Values()) total += v;
        // More than 20 pixels' worth out of 4096, a low bar that only asks for some room.
        EXPECT_GT(total, 20) << EnumName(static_cast<Type>(i));
    }
}

}  // namespace
