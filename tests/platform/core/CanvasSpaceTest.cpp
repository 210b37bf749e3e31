#include "platform/core/CanvasSpace.h"

#include <gtest/gtest.h>

#include "platform/core/Scene.h"

using namespace platform;

namespace {

CanvasSpace SpaceFor(glm::vec2 screen, float scale) {
    CanvasSpace space;
    space.SetScreen(screen);
    space.SetScale(scale);
    return space;
}

}  // namespace

// The reference width over the scale, the height to the window's shape; a shape outside 5:4..2:1 keeps
// the nearest of those and leaves bars.
TEST(CanvasSpaceTest, TheCanvasTakesTheWindowsShapeAndShrinksWithTheScale) {
    struct Case {
        glm::vec2 screen;
        float scale;
        glm::vec2 size;
    };
    const Case cases[] = {
        {{2160, 1080}, 1, {2160, 1080}},   {{960, 480}, 1, {2160, 1080}},    {{1280, 800}, 1, {2160, 1350}},
        {{1920, 1080}, 1, {2160, 1215}},   {{1280, 1024}, 1, {2160, 1728}},  {{1280, 800}, 1.25f, {1728, 1080}},
        {{1920, 1080}, 1.5f, {1440, 810}}, {{1280, 800}, 1.5f, {1440, 900}}, {{1280, 1024}, 1.5f, {1440, 1152}},
        {{3000, 1000}, 1, {2160, 1080}},   {{800, 1000}, 1, {2160, 1728}},
    };
    for (const Case& test : cases) {
        const CanvasSpace space = SpaceFor(test.screen, test.scale);
        SCOPED_TRACE(testing::Message() << test.screen.x << "x" << test.screen.y << " at " << test.scale);
        EXPECT_NEAR(space.Size().x, test.size.x, 0.01f);
        EXPECT_NEAR(space.Size().y, test.size.y, 0.01f);
    }
}

// A 2:1 window at 150 % would leave a canvas 720 high, lower than the layouts are built for.
TEST(CanvasSpaceTest, AScaleTheWindowCannotHoldIsLimited) {
    struct Case {
        glm::vec2 screen;
        float asked;
        float inForce;
    };
    const Case cases[] = {{{960, 480}, 1.5f, 4.0f / 3},
                          {{1920, 1080}, 1.5f, 1.5f},
                          {{1280, 800}, 1.25f, 1.25f},
                          {{2160, 1080}, 1.25f, 1.25f},
                          {{3000, 1000}, 1.5f, 4.0f / 3}};
    for (const Case& test : cases) {
        const CanvasSpace space = SpaceFor(test.screen, test.asked);
        SCOPED_TRACE(testing::Message() << test.screen.x << "x" << test.screen.y << " asking " << test.asked);
        EXPECT_NEAR(space.ScaleInForce(), test.inForce, 1e-4f);
        EXPECT_GE(space.Size().x, CanvasSpace::Smallest.x - 0.01f);
        EXPECT_GE(space.Size().y, CanvasSpace::Smallest.y - 0.01f);
    }
}

TEST(CanvasSpaceTest, AScreenWithoutAreaOrAScaleBelowZeroIsIgnored) {
    CanvasSpace space = SpaceFor({1280, 800}, 1.25f);
    space.SetScreen({0, 800});
    space.SetScreen({1280, -1});
    space.SetScale(0);
    space.SetScale(-2);
    EXPECT_EQ(space.Screen(), glm::vec2(1280, 800));
    EXPECT_FLOAT_EQ(space.ScaleInForce(), 1.25f);
    EXPECT_NEAR(space.Size().x, 1728, 0.01f);
}

// A root object is placed in the canvas as it is now, so a page anchored to the edges follows a resize.
TEST(CanvasSpaceTest, RootObjectsAreLaidOutInTheCanvasInForce) {
    Scene scene;
    GameObject& canvas = scene.CreateObject("Canvas");
    canvas.rect = RectLayout::Stretch();
    GameObject& corner = canvas.AddChild("Corner");
    corner.rect = {{1, 1}, {1, 1}, {1, 1}, {0, 0}, {100, 50}};
    EXPECT_EQ(corner.WorldRect(), (Rect{2060, 1030, 100, 50}));
    scene.Space().SetScreen({1280, 1024});
    EXPECT_EQ(corner.WorldRect(), (Rect{2060, 1678, 100, 50}));
    scene.Space().SetScale(1.5f);
    EXPECT_NEAR(corner.WorldRect().x, 1340, 0.01f);
    EXPECT_NEAR(corner.WorldRect().y, 1102, 0.01f);
}
