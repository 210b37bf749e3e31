#include <gtest/gtest.h>

#include "art/BuiltInArt.h"
#include "art/MaskPainter.h"
#include "art/ShapeRaster.h"
#include "art/SurfaceMaterial.h"

namespace {

using Type = mainDBTypes::Type;
using art::Region;

// The skin paints what takes the pattern; what it leaves bare is steel or polymer.
TEST(SurfaceMaterialTest, PaintedPartsAreThePatternsAndBarePartsHaveTheirOwnStuff) {
    struct Case {
        Region region;
        Type type;
        bool painted;
        bool metal;
    };
    const Case cases[] = {{Region::Body, Type::AKR, true, false},     {Region::Blade, Type::Karambit, true, false},
                          {Region::Barrel, Type::AKR, false, true},   {Region::Sight, Type::AWM, false, true},
                          {Region::Grip, Type::Deagle, false, false}, {Region::Handle, Type::Karambit, false, false},
                          {Region::Handle, Type::Gloves, true, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(art::RegionName(c.region)) + " of " + std::string(EnumName(c.type)));
        const art::SurfaceMaterial m = art::MaterialOf(c.region, c.type);
        EXPECT_EQ(m.painted, c.painted);
        EXPECT_EQ(m.painted, art::TakesPattern(c.region, c.type));
        EXPECT_EQ(m.metal > 0.5f, c.metal);
    }
    // Bare steel shines, polymer does not.
    EXPECT_LT(art::MaterialOf(Region::Barrel, Type::AKR).roughness, art::MaterialOf(Region::Grip, Type::AKR).roughness);
}

// The picture carries each part's material where its outline is, as the model's uv read it.
TEST(SurfaceMaterialTest, PictureHoldsEachPartsMaterialOnItsOutline) {
    const auto picture = art::MakeBuiltInArt(art::SurfaceMaterialName(Type::AKR));
    ASSERT_TRUE(picture.has_value());
    const art::Canvas canvas = art::Canvas::FromPixels(*picture);
    const int size = canvas.Width();
    // AKR grid points: on the barrel tube, on the receiver, outside the gun.
    const auto at = [&](float x, float y) {
        return canvas.At(static_cast<int>(x / 100 * size), static_cast<int>(y / 100 * size));
    };
    EXPECT_GT(at(84, 43).r, 0.9f);
    EXPECT_LT(at(84, 43).b, 0.1f);
    EXPECT_GT(at(40, 40).b, 0.9f);
    EXPECT_LT(at(40, 40).r, 0.1f);
    EXPECT_LT(at(50, 90).a, 0.1f);
    EXPECT_FALSE(art::MakeBuiltInArt("art/material/NoSuchType").has_value());
}

TEST(SurfaceMaterialTest, FinishesGoFromDullPaintToMirrorFoil) {
    const art::FinishLook matte = art::LookOfFinish("matte"), gloss = art::LookOfFinish("gloss"),
                          metallic = art::LookOfFinish("metallic"), foil = art::LookOfFinish("foil"),
                          holo = art::LookOfFinish("holo"), unknown = art::LookOfFinish("velvet");
    EXPECT_LT(matte.smoothness, unknown.smoothness);
    EXPECT_LT(unknown.smoothness, gloss.smoothness);
    EXPECT_EQ(matte.metal, 0.0f);
    EXPECT_EQ(gloss.metal, 0.0f);
    EXPECT_GT(metallic.metal, 0.5f);
    EXPECT_GT(foil.metal, metallic.metal);
    EXPECT_GT(holo.holo, 0.0f);
    EXPECT_EQ(unknown.holo, 0.0f);
    EXPECT_EQ(art::LookOfFinish("").smoothness, unknown.smoothness);
}

}  // namespace
