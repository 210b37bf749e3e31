/*
 * Renders text outlines into small canvases and compares pixel hashes, and checks outlines and
 * widths directly where no picture is needed. Two strings draw alike exactly when their hashes
 * agree, barring a collision.
 */
#include <gtest/gtest.h>

#include <set>

#include "ArtTestSupport.h"
#include "art/StrokeFont.h"

namespace {

// Position, size and colour are the same for each call, so only the text can change the hash.
uint64_t Glyph(std::string_view text) {
    art::Mask mask(40, 40);
    mask.Fill(art::TextOutline(text, 5, 5, 24, 3));
    art::Canvas canvas(40, 40);
    canvas.Fill(mask, {1, 1, 1, 1});
    return arttest::HashCanvas(canvas);
}

TEST(StrokeFontTest, EveryLetterAndDigitIsDrawnAndDistinct) {
    std::set<uint64_t> seen;
    const std::string alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    for (char c : alphabet) {
        EXPECT_FALSE(art::TextOutline(std::string(1, c), 0, 0, 12, 2).empty()) << c;
        seen.insert(Glyph(std::string(1, c)));
    }
    // The set drops repeated hashes, so two characters drawn alike would leave it smaller than 36.
    EXPECT_EQ(seen.size(), alphabet.size());
}

TEST(StrokeFontTest, LowerCaseDrawsAsCapitalsAndUnknownLeavesAGap) {
    EXPECT_EQ(Glyph("a"), Glyph("A"));
    EXPECT_TRUE(art::TextOutline(" \"#", 0, 0, 12, 2).empty());
}

TEST(StrokeFontTest, WidthGrowsWithTextAndHeight) {
    EXPECT_FLOAT_EQ(art::TextWidth("", 12), 0);
    EXPECT_LT(art::TextWidth("AB", 12), art::TextWidth("ABC", 12));
    EXPECT_FLOAT_EQ(art::TextWidth("AB", 24), 2 * art::TextWidth("AB", 12));
    for (const art::Polygon& polygon : art::TextOutline("W", 0, 0, 12, 0.01f))
        for (art::Point p : polygon) EXPECT_LE(p.x, art::TextWidth("W", 12) + 0.01f);
}

}  // namespace
