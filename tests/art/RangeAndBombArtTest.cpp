#include <gtest/gtest.h>

#include "art/BuiltInArt.h"
#include "art/RangeAndBombArt.h"

namespace {

uint8_t AlphaAt(const platform::PixelImage& image, int x, int y) { return image.Pixel(x, y)[3]; }

TEST(RangeAndBombArtTest, BackgroundsAreWholeOpaquePicturesAndDifferFromEachOther) {
    const char* names[] = {"art/range/map0", "art/range/map1", "art/bomb/map0", "art/bomb/map1"};
    std::vector<platform::PixelImage> pictures;
    for (const char* name : names) {
        const auto picture = art::MakeBuiltInArt(name);
        ASSERT_TRUE(picture && picture->IsValid()) << name;
        EXPECT_EQ(picture->width, 2 * picture->height) << name << " fills the 2:1 screen";
        for (int y = 0; y < picture->height; y += 37)
            for (int x = 0; x < picture->width; x += 41)
                ASSERT_EQ(AlphaAt(*picture, x, y), 255) << name << " " << x << "," << y;
        for (const auto& other : pictures) EXPECT_NE(other.rgba, picture->rgba) << name;
        pictures.push_back(*picture);
    }
}

TEST(RangeAndBombArtTest, TargetsStandFreeOnAClearGround) {
    for (int target = 0; target < art::RangeTargetCount; ++target) {
        const auto picture = art::MakeRangeAndBombArt("art/range/target" + std::to_string(target));
        ASSERT_TRUE(picture && picture->IsValid()) << target;
        EXPECT_EQ(picture->width, picture->height);
        const int last = picture->width - 1;
        for (auto [x, y] : {std::pair{0, 0}, {last, 0}, {0, last}, {last, last}})
            EXPECT_EQ(AlphaAt(*picture, x, y), 0) << target;
        EXPECT_EQ(AlphaAt(*picture, picture->width / 2, picture->height / 2), 255) << target << " has a solid middle";
    }
}

TEST(RangeAndBombArtTest, TheMuzzleFlashIsBrightestInTheMiddleAndFadesToNothing) {
    const auto flash = art::MakeRangeAndBombArt("art/range/flash");
    ASSERT_TRUE(flash && flash->IsValid());
    const int middle = flash->width / 2;
    EXPECT_EQ(AlphaAt(*flash, middle, middle), 255);
    // Blue is what a yellow or orange flash would lack, so a high value here means the middle is
    // close to white.
    EXPECT_GT(flash->Pixel(middle, middle)[2], 200) << "white-hot";
    EXPECT_EQ(AlphaAt(*flash, 0, 0), 0);
}

TEST(RangeAndBombArtTest, TheFrontWallCoversOnlyTheBottom) {
    const auto wall = art::MakeRangeAndBombArt("art/range/front");
    ASSERT_TRUE(wall && wall->IsValid());
    // Rows count from the top: a quarter of the way down must be clear, and five rows from the
    // bottom must be solid.
    EXPECT_EQ(AlphaAt(*wall, wall->width / 2, wall->height / 4), 0);
    EXPECT_EQ(AlphaAt(*wall, wall->width / 2, wall->height - 5), 255);
}

TEST(RangeAndBombArtTest, OtherNamesAreNotMiniGamePictures) {
    for (const char* name :
         {"art/range/map2", "art/range/map", "art/range/map01", "art/range/target4", "art/range/targetx",
          "art/bomb/map2", "art/bomb/map-1", "art/range/fronts", "art/range/flash2", "art/glow2"})
        EXPECT_FALSE(art::MakeRangeAndBombArt(name).has_value()) << name;
}

}  // namespace
