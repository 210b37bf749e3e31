#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "art/Triangulate.h"

namespace {

using Outline = std::vector<glm::vec2>;

float Cross(glm::vec2 a, glm::vec2 b, glm::vec2 c) { return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x); }

float PolygonArea(const Outline& o) {
    float area = 0;
    for (size_t i = 0; i < o.size(); ++i) {
        const glm::vec2 a = o[i], b = o[(i + 1) % o.size()];
        area += a.x * b.y - b.x * a.y;
    }
    return std::abs(area) * 0.5f;
}

// Sum of triangle areas; every triangle must be counter-clockwise and have area.
float TriangleArea(const Outline& o, const std::vector<uint32_t>& triangles) {
    EXPECT_EQ(triangles.size() % 3, 0u);
    float sum = 0;
    for (size_t t = 0; t + 2 < triangles.size(); t += 3) {
        for (size_t k = 0; k < 3; ++k) EXPECT_LT(triangles[t + k], o.size());
        const float twice = Cross(o[triangles[t]], o[triangles[t + 1]], o[triangles[t + 2]]);
        EXPECT_GT(twice, 0.0f);
        sum += twice * 0.5f;
    }
    return sum;
}

Outline Reversed(Outline o) {
    std::reverse(o.begin(), o.end());
    return o;
}

// A comb: three teeth hanging from a bar, so most corners are reflex-adjacent.
const Outline comb{{0, 0}, {7, 0}, {7, 4}, {6, 4}, {6, 1}, {4, 1}, {4, 4}, {3, 4}, {3, 1}, {1, 1}, {1, 4}, {0, 4}};
// An arrow with a notch whose inner corner sits near the ear candidates.
const Outline arrow{{0, 0}, {5, 2}, {0, 4}, {1.5f, 2}};
// A box with a box hole, joined by a zero-width cut the way the shape builder makes holes.
const Outline holed{{0, 0}, {6, 0}, {6, 4}, {0, 4}, {0, 0}, {2, 1}, {2, 3}, {4, 3}, {4, 1}, {2, 1}};

TEST(TriangulateTest, ConcaveOutlinesAreCoveredExactlyInBothWindings) {
    struct Case {
        const char* name;
        Outline outline;
        float area;
    };
    const Case cases[] = {{"comb", comb, 16}, {"arrow", arrow, 7}, {"holed", holed, 24 - 4}};
    for (const Case& c : cases) {
        for (const Outline& o : {c.outline, Reversed(c.outline)}) {
            SCOPED_TRACE(c.name);
            EXPECT_NEAR(PolygonArea(o), c.area, 1e-4f);
            EXPECT_NEAR(TriangleArea(o, art::Triangulate(o)), c.area, 1e-4f);
        }
    }
}

TEST(TriangulateTest, SimpleOutlineGivesOneTriangleFewerThanTwoPerCorner) {
    EXPECT_EQ(art::Triangulate(comb).size(), 3 * (comb.size() - 2));
    EXPECT_EQ(art::Triangulate(Reversed(arrow)).size(), 3 * (arrow.size() - 2));
}

TEST(TriangulateTest, DegenerateOutlinesGiveNoTriangles) {
    EXPECT_TRUE(art::Triangulate({}).empty());
    EXPECT_TRUE(art::Triangulate({{0, 0}, {1, 1}}).empty());
    EXPECT_TRUE(art::Triangulate({{0, 0}, {1, 1}, {2, 2}, {3, 3}}).empty());
}

}  // namespace
