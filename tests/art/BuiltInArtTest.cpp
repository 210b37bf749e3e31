#include <gtest/gtest.h>

#include "art/ArtProviders.h"
#include "art/BuiltInArt.h"
#include "art/StatTrackPainter.h"

namespace {

TEST(BuiltInArtTest, RegistryServesTheBuiltInPictures) {
    CatalogueData catalogue;
    platform::SpriteRegistry registry;
    // An empty catalogue is enough here, because the names looked up below do not depend on its
    // data.
    art::RegisterArtProviders(registry, catalogue);
    const auto transparent = registry.Find("art/transparent");
    ASSERT_NE(transparent, nullptr);
    for (uint8_t byte : transparent->rgba) EXPECT_EQ(byte, 0);
    ASSERT_NE(registry.Find("art/stattrack"), nullptr);
    EXPECT_EQ(registry.Find("art/nothing"), nullptr);
    art::UnregisterArtProviders(registry);
    // This name was found a moment ago, so null now means that unregistering also dropped the
    // picture already made.
    EXPECT_EQ(registry.Find("art/transparent"), nullptr);
}

// A dark panel the counter's shape, lit orange only where the lettering is.
TEST(BuiltInArtTest, StatTrackDisplayIsADarkPanelWithOrangeDigits) {
    const art::Canvas display = art::PaintStatTrack();
    EXPECT_NEAR(static_cast<float>(display.Width()) / display.Height(), 0.20f / 0.07f, 0.02f);
    int orange = 0, dark = 0, upperOrange = 0;
    for (int y = 0; y < display.Height(); ++y)
        for (int x = 0; x < display.Width(); ++x) {
            const art::Rgba c = display.At(x, y);
            EXPECT_EQ(c.a, 1.0f);
            const bool lit = std::abs(c.r - 0xee / 255.0f) < 0.05f && std::abs(c.g - 0xad / 255.0f) < 0.05f &&
                             std::abs(c.b - 0x3e / 255.0f) < 0.05f;
            orange += lit;
            upperOrange += y < display.Height() / 3 && c.r > 0.45f && c.r > c.b + 0.2f;
            dark += c.r + c.g + c.b < 0.4f;
        }
    const int total = display.Width() * display.Height();
    EXPECT_GT(orange, total / 40);  // the digits
    EXPECT_GT(upperOrange, 50);     // the word above them
    EXPECT_GT(dark, total / 2);     // the panel itself
    EXPECT_EQ(art::MakeBuiltInArt("art/stattrack")->width, art::StatTrackWidth);
}

TEST(BuiltInArtTest, GlowIsWhiteFadingFromAHalfSeenMiddleToNothingAtTheEdge) {
    const auto glow = art::MakeBuiltInArt("art/glow");
    ASSERT_TRUE(glow.has_value());
    // Pixels are four bytes each with alpha last, hence the times 4 plus 3.
    auto alphaAt = [&](int x, int y) { return glow->rgba[(static_cast<size_t>(y) * glow->width + x) * 4 + 3]; };
    const int middle = glow->width / 2;
    EXPECT_GT(alphaAt(middle, middle), 100);
    EXPECT_LT(alphaAt(middle, middle), 255);
    // Three samples along the middle row, at the centre, halfway out and next to the right edge,
    // must fall strictly.
    EXPECT_GT(alphaAt(middle, middle), alphaAt(middle + middle / 2, middle));
    EXPECT_GT(alphaAt(middle + middle / 2, middle), alphaAt(glow->width - 2, middle));
    EXPECT_EQ(alphaAt(0, 0), 0);
    EXPECT_EQ(alphaAt(0, middle), 0);
    // Red must be full even where alpha is 0, since a dark colour hidden there would bleed in as a
    // fringe when the picture is filtered.
    for (size_t i = 0; i < glow->rgba.size(); i += 4) EXPECT_EQ(glow->rgba[i], 255);
}

}  // namespace

namespace {

// Each tile picture is a real drawing: a good part of it covered, not all of it, and no two alike.
TEST(BuiltInArtTest, EveryMiniGameHasItsOwnPicture) {
    std::vector<std::vector<uint8_t>> pictures;
    for (const char* game : {"Casino", "Clicker", "ShootingRange", "BombCode"}) {
        SCOPED_TRACE(game);
        const auto picture = art::MakeBuiltInArt(std::string("art/minigame/") + game);
        ASSERT_TRUE(picture.has_value());
        size_t covered = 0;
        // Starts at the first alpha byte and counts nearly opaque pixels, so soft shadows and
        // faint edges do not pass for drawing.
        for (size_t i = 3; i < picture->rgba.size(); i += 4) covered += picture->rgba[i] > 200;
        const size_t total = picture->rgba.size() / 4;
        EXPECT_GT(covered, total / 5);
        EXPECT_LT(covered, total * 9 / 10);
        // Comparing with the pictures kept so far covers each pair once.
        for (const auto& other : pictures) EXPECT_NE(other, picture->rgba);
        pictures.push_back(picture->rgba);
    }
    EXPECT_FALSE(art::MakeBuiltInArt("art/minigame/Roulette").has_value());
}

// The casino's card is opaque white but for its faint chip, so a tint colours it whole and a label
// on it stays readable; its pointer is a wedge, widest at the top.
TEST(BuiltInArtTest, TheCasinoCardIsAnOpaqueLightTintableCardAndThePointerAWedge) {
    const auto card = art::MakeBuiltInArt("art/minigame/Card");
    ASSERT_TRUE(card.has_value());
    for (size_t i = 0; i < card->rgba.size(); i += 4) {
        ASSERT_EQ(card->rgba[i + 3], 255);
        ASSERT_GT(card->rgba[i], 225);
    }
    const auto pointer = art::MakeBuiltInArt("art/minigame/Pointer");
    ASSERT_TRUE(pointer.has_value());
    auto rowCover = [&](int y) {
        int covered = 0;
        for (int x = 0; x < pointer->width; ++x)
            covered += pointer->rgba[(static_cast<size_t>(y) * pointer->width + x) * 4 + 3] > 128;
        return covered;
    };
    EXPECT_GT(rowCover(pointer->height / 5), rowCover(pointer->height * 3 / 4));
    EXPECT_GT(rowCover(pointer->height * 3 / 4), 0);
}

}  // namespace
