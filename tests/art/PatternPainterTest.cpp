#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "ArtTestSupport.h"
#include "art/PatternPainter.h"

namespace {

constexpr const char* motifs[] = {"swirl", "dots", "lines", "cells", "blots", "rays", "scales"};

float Difference(const art::Rgba& a, const art::Rgba& b) {
    return std::fabs(a.r * a.a - b.r * b.a) + std::fabs(a.g * a.a - b.g * b.a) + std::fabs(a.b * a.a - b.b * b.a) +
           std::fabs(a.a - b.a);
}

// Mean step between neighbouring columns inside the tile, and across its wrap-around seam.
std::pair<float, float> ColumnSteps(const art::Canvas& tile, bool acrossRows) {
    // The width serves as the length of both axes, so the tile must be square.
    const int n = tile.Width();
    float inside = 0, seam = 0;
    for (int i = 0; i < n; ++i) {
        // With acrossRows set, i is a fixed column and a walks down its rows; otherwise i is a row
        // and a walks along its columns.
        auto at = [&](int a) { return acrossRows ? tile.At(i, a) : tile.At(a, i); };
        seam += Difference(at(n - 1), at(0));
        for (int a = 1; a < n; ++a) inside += Difference(at(a - 1), at(a)) / (n - 1);
    }
    return {inside / n, seam / n};
}

TEST(PatternPainterTest, EveryMotifTilesWithoutASeam) {
    for (const char* motif : motifs) {
        const art::Canvas tile = art::PaintPattern(arttest::Describe("pattern", motif, 11, 3), 128);
        for (bool rows : {false, true}) {
            const auto [inside, seam] = ColumnSteps(tile, rows);
            EXPECT_GT(inside, 0.0f) << motif;
            // The wrap step is no bigger than an ordinary step between neighbours, give or take.
            EXPECT_LT(seam, inside * 2.5f + 0.02f) << motif << (rows ? " rows" : " columns");
        }
    }
}

TEST(PatternPainterTest, OverlayLeavesGapsForTheSkinToShowThrough) {
    for (const char* motif : motifs) {
        const art::Canvas tile = art::PaintPattern(arttest::Describe("pattern", motif, 5, 2), 64);
        int clear = 0, inked = 0;
        for (int y = 0; y < 64; ++y)
            for (int x = 0; x < 64; ++x) {
                const float a = tile.At(x, y).a;
                clear += a < 0.2f;
                inked += a > 0.5f;
            }
        // Of 4096 pixels, at least 410 must be nearly clear and at least 103 clearly inked. Alphas
        // from 0.2 to 0.5 count as neither.
        EXPECT_GT(clear, 64 * 64 / 10) << motif;
        EXPECT_GT(inked, 64 * 64 / 40) << motif;
    }
}

TEST(PatternPainterTest, MotifsAndSeedsDiffer) {
    std::set<uint64_t> seen;
    for (const char* motif : motifs)
        for (uint32_t seed : {1u, 2u})
            seen.insert(arttest::HashCanvas(art::PaintPattern(arttest::Describe("pattern", motif, seed), 48)));
    EXPECT_EQ(seen.size(), std::size(motifs) * 2);
}

}  // namespace
