#include <gtest/gtest.h>

#include "ArtTestSupport.h"
#include "art/CollectionPainter.h"

namespace {

TEST(CollectionPainterTest, InitialsOfATitle) {
    struct Case {
        const char* title;
        const char* initials;
    };
    const Case cases[] = {{"Fable", "F"},
                          {"Hot Winter Party 2023", "HWP23"},
                          {"Halloween 2019", "H19"},
                          {"2 Years", "2"},
                          {"Project Z9", "PZ"},
                          {"Cursed Souls", "CS"},
                          {"", ""},
                          {"  Space  Vision ", "SV"}};
    for (const Case& c : cases) EXPECT_EQ(art::CollectionInitials(c.title), c.initials) << c.title;
}

TEST(CollectionPainterTest, MotifFollowsTheTitle) {
    // The two Halloweens differ only in their year, so the year takes part in the choice. A title
    // with no match gets the star.
    EXPECT_EQ(art::CollectionMotif("Halloween 2019"), "ghost");
    EXPECT_EQ(art::CollectionMotif("Halloween 2020"), "skull");
    EXPECT_EQ(art::CollectionMotif("Winter Fun 2022"), "snowflake");
    EXPECT_EQ(art::CollectionMotif("Something New"), "star");
}

TEST(CollectionPainterTest, BadgeIsTransparentAroundItAndBackdropIsWideAndOpaque) {
    const art::Canvas badge = art::PaintBadge(arttest::Describe("badge", "Fable"), 96);
    EXPECT_FLOAT_EQ(badge.At(0, 0).a, 0);
    EXPECT_FLOAT_EQ(badge.At(48, 48).a, 1);
    const art::Canvas backdrop = art::PaintBackdrop(arttest::Describe("backdrop", "Fable"), 128, 64);
    ASSERT_EQ(backdrop.Width(), 128);
    ASSERT_EQ(backdrop.Height(), 64);
    EXPECT_FLOAT_EQ(backdrop.At(0, 0).a, 1);
    // Only the seed differs between these two, so it must reach the drawing.
    EXPECT_NE(arttest::HashCanvas(art::PaintBackdrop(arttest::Describe("backdrop", "Fable", 1), 64, 32)),
              arttest::HashCanvas(art::PaintBackdrop(arttest::Describe("backdrop", "Fable", 2), 64, 32)));
}

}  // namespace
