/*
 * Pins down the canvas arithmetic on pictures small enough to work out by hand: compositing, byte
 * conversion, masked fills, sampling, transformed drawing and block copies. Colours are floats
 * from 0 to 1 with straight alpha, meaning that a colour is not scaled by its own alpha. Pixel
 * centres lie at half coordinates, which the sampling and drawing cases depend on.
 */
#include <gtest/gtest.h>

#include "art/Canvas.h"

namespace {

using art::Canvas;
using art::Rgba;

TEST(CanvasTest, OverCompositesHalfAlphaOnOpaque) {
    Canvas canvas(2, 1);
    canvas.FillAll({0, 0, 1, 1});
    canvas.Over(0, 0, {1, 0, 0, 0.5f}, 1);
    // The last argument scales the colour's alpha: 1 times 0.25 leaves a quarter red over three
    // quarters blue.
    canvas.Over(1, 0, {1, 0, 0, 1}, 0.25f);
    const Rgba a = canvas.At(0, 0), b = canvas.At(1, 0);
    EXPECT_FLOAT_EQ(a.r, 0.5f);
    EXPECT_FLOAT_EQ(a.b, 0.5f);
    EXPECT_FLOAT_EQ(a.a, 1);
    EXPECT_FLOAT_EQ(b.r, 0.25f);
    EXPECT_FLOAT_EQ(b.b, 0.75f);
}

TEST(CanvasTest, OverOnTransparentKeepsTheColourAndItsAlpha) {
    Canvas canvas(1, 1);
    canvas.Over(0, 0, {0.2f, 0.4f, 0.6f, 0.5f}, 1);
    const Rgba c = canvas.At(0, 0);
    // The red stays 0.2 although alpha is 0.5; a canvas handing back premultiplied colour would
    // give 0.1.
    EXPECT_NEAR(c.r, 0.2f, 1e-6f);
    EXPECT_NEAR(c.g, 0.4f, 1e-6f);
    EXPECT_NEAR(c.a, 0.5f, 1e-6f);
}

TEST(CanvasTest, PixelsRoundTripThroughBytes) {
    platform::PixelImage image(3, 2);
    for (size_t i = 0; i < image.rgba.size(); ++i) image.rgba[i] = static_cast<uint8_t>(i * 37 % 256);
    // Alpha is forced to 255, so the exact round trip is claimed for opaque pixels only.
    for (size_t i = 3; i < image.rgba.size(); i += 4) image.rgba[i] = 255;
    EXPECT_EQ(Canvas::FromPixels(image).ToPixels().rgba, image.rgba);
}

TEST(CanvasTest, MaskDecidesWhereColourGoes) {
    Canvas canvas(4, 4);
    art::Mask mask(4, 4);
    mask.Fill(art::Box(0, 0, 2, 4));
    canvas.Fill(mask, {1, 1, 1, 1});
    EXPECT_FLOAT_EQ(canvas.At(1, 2).a, 1);
    EXPECT_FLOAT_EQ(canvas.At(2, 2).a, 0);
}

TEST(CanvasTest, RepeatSamplingWrapsAcrossTheEdge) {
    Canvas canvas(4, 1);
    canvas.Set(0, 0, {1, 0, 0, 1});
    canvas.Set(3, 0, {0, 0, 1, 1});
    canvas.Set(1, 0, {0, 1, 0, 1});
    canvas.Set(2, 0, {0, 1, 0, 1});
    // The last centre is at 3.5 and the next, at 4.5, wraps round to pixel 0, so 4.0 takes half of
    // each.
    const Rgba seam = canvas.Sample(4.0f, 0.5f, art::Wrap::Repeat);  // halfway between the last and the first pixel
    EXPECT_NEAR(seam.r, 0.5f, 1e-5f);
    EXPECT_NEAR(seam.b, 0.5f, 1e-5f);
    // Clamping repeats pixel 3 beyond the edge, so both neighbours are blue.
    const Rgba clamped = canvas.Sample(4.0f, 0.5f, art::Wrap::Clamp);
    EXPECT_NEAR(clamped.b, 1.0f, 1e-5f);
}

TEST(CanvasTest, DrawWithTranslationCopiesExactlyAndShrinkingAverages) {
    Canvas source(4, 4);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x) source.Set(x, y, (x + y) % 2 ? Rgba{1, 1, 1, 1} : Rgba{0, 0, 0, 1});
    Canvas copy(8, 8);
    // The map leads from source to destination: source pixel (1, 0) lands on (3, 3).
    copy.Draw(source, art::Affine::Translate(2, 3));
    EXPECT_EQ(copy.At(3, 3).r, source.At(1, 0).r);
    EXPECT_EQ(copy.At(0, 0).a, 0);
    Canvas small(1, 1);
    small.Draw(source, art::Affine::Scale(0.25f, 0.25f));
    EXPECT_NEAR(small.At(0, 0).r, 0.5f, 0.02f);  // a checkerboard shrunk to one pixel is grey, not black or white
}

TEST(CanvasTest, BlitReplacesAndClipsAtTheEdges) {
    Canvas canvas(3, 3);
    canvas.FillAll({1, 0, 0, 1});
    Canvas patch(2, 2);
    patch.FillAll({0, 0, 1, 0.5f});
    // Only the patch's first pixel falls inside the canvas. Its alpha of 0.5 replaces the opaque
    // red; compositing would have left alpha at 1.
    canvas.Blit(patch, 2, 2);
    EXPECT_NEAR(canvas.At(2, 2).a, 0.5f, 1e-6f);
    EXPECT_NEAR(canvas.At(2, 2).b, 1, 1e-6f);
    EXPECT_NEAR(canvas.At(1, 1).r, 1, 1e-6f);
}

}  // namespace
