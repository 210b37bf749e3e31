#include <gtest/gtest.h>

#include <set>

#include "ArtTestSupport.h"
#include "art/AvatarPainter.h"
#include "art/CasePainter.h"
#include "art/CurrencyPainter.h"
#include "art/IconPainter.h"
#include "art/ItemArtPainter.h"
#include "art/SkinPainter.h"

namespace {

using Rarity = mainDBTypes::RarityGradation;

TEST(ItemArtPainterTest, StickerIsDieCutOnTransparency) {
    const art::Canvas sticker = art::PaintSticker(arttest::Describe("sticker", "Rocket", 4, 3, "holo"), 128);
    EXPECT_FLOAT_EQ(sticker.At(0, 0).a, 0);
    EXPECT_FLOAT_EQ(sticker.At(64, 64).a, 1);
    std::set<uint64_t> motifs;
    for (const char* motif : {"Rocket", "Ghost", "Anchor", "Gold Skull", "Paw", "unknown thing"})
        motifs.insert(arttest::HashCanvas(art::PaintSticker(arttest::Describe("sticker", motif), 64)));
    // Six hashes mean that the unknown subject is painted too, and not as a copy of one of the
    // other five.
    EXPECT_EQ(motifs.size(), 6u);
}

TEST(ItemArtPainterTest, CharmShapesDiffer) {
    std::set<uint64_t> shapes;
    for (const char* shape :
         {"cube", "orb", "dice", "skull", "star", "gem", "coin", "ring", "bell", "fish", "key", "heart"})
        shapes.insert(arttest::HashCanvas(art::PaintCharm(arttest::Describe("charm", shape), 64)));
    EXPECT_EQ(shapes.size(), 12u);
}

TEST(ItemArtPainterTest, AvatarsAreRoundAndDifferBySubject) {
    std::set<uint64_t> faces;
    for (const char* subject : {"fox", "owl", "wolf", "bear", "lynx", "raven", "shark", "cobra", "skull", "ghost",
                                "visor", "mask", "crown", "bolt", "comet", "gear"}) {
        const art::Canvas avatar = art::PaintAvatar(arttest::Describe("avatar", subject), 96);
        EXPECT_FLOAT_EQ(avatar.At(2, 2).a, 0) << subject;
        EXPECT_FLOAT_EQ(avatar.At(48, 48).a, 1) << subject;
        faces.insert(arttest::HashCanvas(avatar));
    }
    EXPECT_EQ(faces.size(), 16u);
}

TEST(ItemArtPainterTest, CaseKindsHaveTheirOwnShapesAndCarryTheBadge) {
    const art::Canvas badge = art::PaintSticker(arttest::Describe("sticker", "Crown"), 64);
    std::set<uint64_t> kinds;
    for (int k = 0; k < mainDBTypes::CaseTypeCount; ++k) {
        const auto kind = static_cast<mainDBTypes::CaseType>(k);
        const art::Canvas withBadge = art::PaintCase(kind, arttest::Describe("case", ""), badge, 96);
        // An empty canvas stands for no badge. The kinds are compared without one, so the shared
        // badge plays no part.
        const art::Canvas without = art::PaintCase(kind, arttest::Describe("case", ""), art::Canvas{}, 96);
        EXPECT_NE(arttest::HashCanvas(withBadge), arttest::HashCanvas(without));
        kinds.insert(arttest::HashCanvas(without));
    }
    // The number is fixed, so adding a case kind means raising it here.
    EXPECT_EQ(kinds.size(), 4u);
}

TEST(ItemArtPainterTest, GoldAndCoinDifferInShapeNotOnlyColour) {
    auto gold = arttest::Describe("currency", "Gold");
    auto coin = arttest::Describe("currency", "Coin");
    // Repaints the picture in plain white with its alpha kept, so the hash sees the outline and
    // not the colour.
    auto alpha = [](const art::Canvas& c) {
        art::Canvas shape(c.Width(), c.Height());
        for (int y = 0; y < c.Height(); ++y)
            for (int x = 0; x < c.Width(); ++x) shape.Set(x, y, {1, 1, 1, c.At(x, y).a});
        return arttest::HashCanvas(shape);
    };
    EXPECT_NE(alpha(art::PaintCurrency(gold, 64)), alpha(art::PaintCurrency(coin, 64)));
}

TEST(ItemArtPainterTest, IconRarityMarkDiffersAndBackgroundStaysClear) {
    const art::Canvas skin = art::PaintSkin(arttest::Describe("camo", "M4"), 128);
    std::set<uint64_t> corners;
    for (int r = 0; r < mainDBTypes::RarityCount; ++r) {
        art::IconRequest request;
        request.type = mainDBTypes::Type::M4;
        request.rarity = static_cast<Rarity>(r);
        // The same colour for each rarity, so the marks must differ in shape and not by tint
        // alone.
        request.rarityColour = {0.5f, 0.5f, 0.9f, 1};
        // The request keeps a pointer, so the skin has to outlive the painting call.
        request.art = &skin;
        const art::Canvas icon = art::PaintItemIcon(request, 128);
        EXPECT_LT(icon.At(127, 127).a, 0.05f);
        // Drawing with the identity map onto a small canvas keeps the icon's top left 24 by 24
        // pixels, where the mark sits; the rest is clipped.
        art::Canvas corner(24, 24);
        corner.Draw(icon, art::Affine{});
        corners.insert(arttest::HashCanvas(corner));
    }
    EXPECT_EQ(corners.size(), static_cast<size_t>(mainDBTypes::RarityCount));
}

}  // namespace
