/*
 * Checks the chain of smaller copies made from a picture: the sizes of the levels, how pixels are
 * averaged into the next level, and that the sprite registry stores pictures with the chain
 * already attached. Two helpers build images from four-byte pixels, so the expected averages can
 * be worked out by hand.
 */
#include "platform/image/MipChain.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "platform/image/SpriteRegistry.h"

using platform::PixelImage;

namespace {

// The list must hold exactly four bytes, since each copy writes its whole length while the loop
// advances by four.
PixelImage Filled(int width, int height, std::initializer_list<uint8_t> pixel) {
    PixelImage image(width, height);
    for (size_t i = 0; i < image.rgba.size(); i += 4) std::copy(pixel.begin(), pixel.end(), image.rgba.begin() + i);
    return image;
}

void Set(PixelImage& image, int x, int y, std::initializer_list<uint8_t> pixel) {
    // Rows are stored one after another without padding. Widening y first keeps the offset from
    // being computed in int.
    std::copy(pixel.begin(), pixel.end(), image.rgba.begin() + (static_cast<size_t>(y) * image.width + x) * 4);
}

}  // namespace

TEST(MipChainTest, LevelsHalveDownToOnePixelWithOddSizesRoundedDown) {
    // The chain leaves out the full-size picture, so 1x1 gives no levels. 5x3 halves to 2x1 and
    // then 1x1: a side that has reached one pixel stays there while the other goes on shrinking,
    // as 1x8 also shows.
    const struct {
        int width, height;
        std::vector<std::pair<int, int>> levels;
    } cases[] = {
        {4, 4, {{2, 2}, {1, 1}}},
        {5, 3, {{2, 1}, {1, 1}}},
        {1, 8, {{1, 4}, {1, 2}, {1, 1}}},
        {1, 1, {}},
    };
    for (const auto& c : cases) {
        const std::vector<PixelImage> chain = platform::MipChain(Filled(c.width, c.height, {10, 20, 30, 255}));
        std::vector<std::pair<int, int>> sizes;
        for (const PixelImage& level : chain) {
            sizes.emplace_back(level.width, level.height);
            EXPECT_TRUE(level.IsValid());
            EXPECT_EQ(level.Pixel(0, 0)[2], 30);
        }
        EXPECT_EQ(sizes, c.levels) << c.width << "x" << c.height;
    }
    EXPECT_TRUE(platform::MipChain(PixelImage()).empty());
}

TEST(MipChainTest, ColoursAreAveragedByOpacitySoTransparentPixelsAddNoDarkRim) {
    // One opaque red pixel beside three fully transparent black ones: the average stays red, a
    // quarter opaque.
    PixelImage edge = Filled(2, 2, {0, 0, 0, 0});
    Set(edge, 0, 0, {255, 0, 0, 255});
    const PixelImage half = platform::HalfSize(edge);
    ASSERT_EQ(half.width, 1);
    // Weighted by opacity, the red is 255 * 255 / 255 = 255, where a plain average would give
    // about 64. The opacity itself is averaged plainly: 255 / 4 = 63.75, rounded to 64.
    EXPECT_EQ(half.Pixel(0, 0)[0], 255);
    EXPECT_EQ(half.Pixel(0, 0)[3], 64);
    // Opaque pixels average plainly; an odd last column folds into the last output pixel.
    PixelImage stripes = Filled(3, 2, {0, 0, 0, 255});
    Set(stripes, 1, 0, {200, 100, 50, 255});
    Set(stripes, 1, 1, {200, 100, 50, 255});
    Set(stripes, 2, 0, {200, 100, 50, 255});
    Set(stripes, 2, 1, {200, 100, 50, 255});
    // Three columns halve to one, so that single pixel must take in all six source pixels: 800 / 6
    // = 133.3.
    const PixelImage folded = platform::HalfSize(stripes);
    ASSERT_EQ(folded.width, 1);
    EXPECT_EQ(folded.Pixel(0, 0)[0], 133);  // 4 of 6 pixels at 200
    EXPECT_EQ(folded.Pixel(0, 0)[3], 255);
    // With no opacity at all the weights sum to zero, a case the weighted average cannot divide
    // by.
    EXPECT_EQ(platform::HalfSize(Filled(2, 2, {9, 9, 9, 0})).Pixel(0, 0)[3], 0);
}

TEST(MipChainTest, TheSpriteRegistryKeepsPicturesWithTheirSmallerCopiesMade) {
    platform::SpriteRegistry registry;
    registry.RegisterProvider("icon/", [](std::string_view) { return std::optional(Filled(8, 4, {1, 2, 3, 255})); });
    const auto picture = registry.Find("icon/a");
    ASSERT_NE(picture, nullptr);
    // 8x4 gives 4x2, 2x1 and 1x1. The 2x2 picture handed to Add below gives just 1x1, so both ways
    // into the registry build the chain.
    EXPECT_EQ(picture->mips.size(), 3u);
    registry.Add("ready", Filled(2, 2, {1, 1, 1, 255}));
    EXPECT_EQ(registry.Find("ready")->mips.size(), 1u);
}
