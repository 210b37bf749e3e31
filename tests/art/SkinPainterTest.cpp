#include <gtest/gtest.h>

#include <set>

#include "ArtTestSupport.h"
#include "art/SkinPainter.h"

namespace {

constexpr const char* styles[] = {"solid",    "noise",   "camo",  "stripes", "gradient", "geometric", "marks",
                                  "splatter", "hexgrid", "waves", "marble",  "flames",   "circuit",   "metallic"};
constexpr const char* finishes[] = {"matte", "gloss", "metallic", "holo", "foil"};

TEST(SkinPainterTest, SameDescriptorSamePicture) {
    for (const char* style : styles) {
        const auto d = arttest::Describe(style, "M4", 1234, 3, "gloss");
        EXPECT_EQ(arttest::HashCanvas(art::PaintSkin(d, 64)), arttest::HashCanvas(art::PaintSkin(d, 64))) << style;
    }
}

TEST(SkinPainterTest, SeedsStylesAndFinishesEachChangeThePicture) {
    std::set<uint64_t> seen;
    size_t made = 0;
    for (const char* style : styles)
        for (uint32_t seed : {1u, 2u}) {
            seen.insert(arttest::HashCanvas(art::PaintSkin(arttest::Describe(style, "AKR", seed), 64)));
            ++made;
        }
    for (const char* finish : finishes) {
        seen.insert(arttest::HashCanvas(art::PaintSkin(arttest::Describe("camo", "AKR", 1, 2, finish), 64)));
        ++made;
    }
    // 14 styles with two seeds make 28 pictures and the finishes add 5, so 33 are made and 32 must
    // be distinct.
    EXPECT_EQ(seen.size(), made - 1);  // camo, seed 1, matte was made twice
}

TEST(SkinPainterTest, EveryStyleIsKnownAndAnUnknownOneStillPaints) {
    for (const char* style : styles) EXPECT_TRUE(art::IsSkinStyle(style)) << style;
    EXPECT_FALSE(art::IsSkinStyle("plaid"));
    const art::Canvas canvas = art::PaintSkin(arttest::Describe("plaid", "AKR"), 32);
    ASSERT_EQ(canvas.Width(), 32);
    EXPECT_FLOAT_EQ(canvas.At(16, 16).a, 1);
}

TEST(SkinPainterTest, SkinIsOpaqueEverywhereEvenWithoutAType) {
    // The last two subjects name no weapon type, and the skin must still fill its whole square.
    for (const char* subject : {"AKR", "Gloves", "not a type", ""}) {
        const art::Canvas canvas = art::PaintSkin(arttest::Describe("flames", subject, 3, 5, "holo"), 48);
        for (int y = 0; y < canvas.Height(); y += 7)
            for (int x = 0; x < canvas.Width(); x += 7) EXPECT_NEAR(canvas.At(x, y).a, 1, 1e-5f) << subject;
    }
}

TEST(SkinPainterTest, BarrelIsPaintedAsMetalNotAsThePattern) {
    // A bright solid skin: the AWM's barrel (right of the stock, centre height) must come out dark.
    auto d = arttest::Describe("solid", "AWM", 1, 0);
    // Both palette colours are bright, so a dark pixel cannot come from the pattern itself.
    d.palette = {platform::Color{1, 1, 0.6f, 1}, platform::Color{0.9f, 0.9f, 0.5f, 1}};
    const art::Canvas canvas = art::PaintSkin(d, 256);
    // The fractions are positions on the square skin: 0.88 and 0.442 of 256 give pixel (225, 113),
    // while the body is read at (115, 115).
    const art::Rgba barrel = canvas.At(static_cast<int>(0.88f * 256), static_cast<int>(0.442f * 256));
    const art::Rgba body = canvas.At(static_cast<int>(0.45f * 256), static_cast<int>(0.45f * 256));
    EXPECT_LT(art::Luma(barrel), 0.4f);
    EXPECT_GT(art::Luma(body), 0.8f);
}

TEST(SkinPainterTest, RarerSkinsOfTheCatalogueAreBusier) {
    // Averaged over the real catalogue: Common skins calmer than Legendary and Arcane ones.
    const CatalogueData& catalogue = arttest::RealCatalogue();
    double common = 0, rare = 0;
    int commonCount = 0, rareCount = 0;
    for (const auto& collection : catalogue.mainDB_)
        for (const auto& item : collection.collection) {
            const auto* d = catalogue.FindArt(item.texture.name);
            if (!d || !art::IsSkinStyle(d->style)) continue;
            const bool low = item.rarity == mainDBTypes::RarityGradation::Common;
            const bool high = item.rarity == mainDBTypes::RarityGradation::Legendary ||
                              item.rarity == mainDBTypes::RarityGradation::Arcane;
            if ((!low || commonCount >= 12) && (!high || rareCount >= 12)) continue;
            const float busy = arttest::Busyness(art::PaintSkin(*d, 96));
            if (low) common += busy, ++commonCount;
            if (high) rare += busy, ++rareCount;
        }
    ASSERT_GT(commonCount, 0);
    ASSERT_GT(rareCount, 0);
    EXPECT_LT(common / commonCount, rare / rareCount);
}

}  // namespace
