#include <gtest/gtest.h>

#include <set>

#include "art/ActionIconPainter.h"
#include "art/BuiltInArt.h"

// Each glyph is a white shape of its own, big enough to read on a button and with room around it.
TEST(ActionIconPainterTest, EveryActionHasADistinctWhiteGlyph) {
    std::set<std::vector<uint8_t>> seen;
    for (const char* name :
         {"charm", "inspect", "open", "craft", "sticker", "sell", "use", "pattern", "pointer-left", "pointer-right"}) {
        const auto icon = art::MakeBuiltInArt(std::string(art::ActionIconPrefix) + name);
        ASSERT_TRUE(icon.has_value()) << name;
        int covered = 0;
        for (size_t i = 0; i < icon->rgba.size(); i += 4) {
            const uint8_t alpha = icon->rgba[i + 3];
            if (alpha > 128) ++covered;
            if (alpha > 0) {
                EXPECT_EQ(icon->rgba[i], 255) << name << ": white";
            }
        }
        const int total = icon->width * icon->height;
        EXPECT_GT(covered, total / 10) << name;
        EXPECT_LT(covered, total * 6 / 10) << name;
        EXPECT_TRUE(seen.insert(icon->rgba).second) << name << " looks like another glyph";
    }
    EXPECT_FALSE(art::PaintActionIcon("nothing").has_value());
}
