#include <gtest/gtest.h>

#include <set>

#include "ArtTestSupport.h"
#include "art/RankPainter.h"

namespace {

// Pixels at half alpha or below are left out, so soft edges and faint glows do not add to the
// area.
int OpaquePixels(const art::Canvas& canvas) {
    int count = 0;
    for (int y = 0; y < canvas.Height(); ++y)
        for (int x = 0; x < canvas.Width(); ++x) count += canvas.At(x, y).a > 0.5f;
    return count;
}

TEST(RankPainterTest, EveryLevelLooksDifferent) {
    std::set<uint64_t> seen;
    const auto d = arttest::Describe("rank", "", 1, 2, "gloss");
    for (int level = 1; level <= mainDBTypes::TitleCount; ++level)
        seen.insert(arttest::HashCanvas(art::PaintRank(level, d, 96)));
    EXPECT_EQ(seen.size(), static_cast<size_t>(mainDBTypes::TitleCount));
}

TEST(RankPainterTest, OrnamentGrowsTierByTier) {
    // Laurels from 21, a crown from 31, rays from 41: each tier covers more of the badge.
    const auto d = arttest::Describe("rank", "", 1, 2, "matte");
    const int tiers[] = {OpaquePixels(art::PaintRank(1, d, 128)), OpaquePixels(art::PaintRank(21, d, 128)),
                         OpaquePixels(art::PaintRank(41, d, 128))};
    EXPECT_LT(tiers[0], tiers[1]);
    EXPECT_LT(tiers[1], tiers[2]);
}

TEST(RankPainterTest, LevelsOutsideTheRangeDrawTheNearest) {
    const auto d = arttest::Describe("rank", "", 1);
    EXPECT_EQ(arttest::HashCanvas(art::PaintRank(0, d, 64)), arttest::HashCanvas(art::PaintRank(1, d, 64)));
    // Level 999 is drawn as 50, the top level, just as 0 is drawn as 1.
    EXPECT_EQ(arttest::HashCanvas(art::PaintRank(999, d, 64)), arttest::HashCanvas(art::PaintRank(50, d, 64)));
}

}  // namespace
