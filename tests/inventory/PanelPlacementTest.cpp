#include <gtest/gtest.h>

#include "inventory/PanelPlacement.h"

TEST(PanelPlacementTest, OpensLeftOfTheFingerWhenTheRightEdgeLeavesTooLittleRoom) {
    struct Case {
        int width, height;
        float x, y;
        bool opensRight;
        glm::vec2 local;
    };
    const Case cases[] = {
        {2160, 1080, 1000, 540, true, {-80, 0}},
        {2160, 1080, 1659, 540, true, {579, 0}},   // 501 units of room
        {2160, 1080, 1660, 540, false, {580, 0}},  // exactly 500: not more than the panel's reach
        {2160, 1080, 2100, 100, false, {1020, -440}},
        {1080, 540, 829, 270, true, {578, 0}},  // half the reference size: s = 0.5
        {1080, 540, 830, 270, false, {580, 0}},
        {1441, 721, 1200, 360, false, {(1200.0f - 720) * 2160 / 1441, 0}},  // odd size: centre in whole pixels
    };
    for (const Case& c : cases) {
        const PanelPlacement placement = PlacePanel(c.width, c.height, {c.x, c.y});
        EXPECT_EQ(placement.opensRight, c.opensRight) << c.width << " " << c.x;
        EXPECT_EQ(placement.pivot, glm::vec2(c.opensRight ? 0.0f : 1.0f, 0.5f)) << c.x;
        EXPECT_NEAR(placement.localPosition.x, c.local.x, 1e-3) << c.width << " " << c.x;
        EXPECT_NEAR(placement.localPosition.y, c.local.y, 1e-3) << c.width << " " << c.y;
    }
    EXPECT_EQ(PlacePanel(0, 0, {10, 10}).localPosition, glm::vec2(0, 0)) << "no screen: no division by zero";
}

// At 150 % the canvas is 1440 units wide: the panel's 500 units of reach are canvas units still.
TEST(PanelPlacementTest, ALayoutNarrowerThanTheReferenceKeepsThePanelsReachInItsOwnUnits) {
    const PanelPlacement right = PlacePanel(1440, 810, {939, 405}, 1440);
    EXPECT_TRUE(right.opensRight);
    EXPECT_NEAR(right.localPosition.x, 219, 1e-3);
    const PanelPlacement left = PlacePanel(1440, 810, {940, 100}, 1440);
    EXPECT_FALSE(left.opensRight);
    EXPECT_NEAR(left.localPosition.y, -305, 1e-3);
    EXPECT_EQ(PlacePanel(1440, 810, {10, 10}, 0).localPosition, glm::vec2(0, 0)) << "no layout width";
}
