#include "platform/render/CanvasFit.h"

#include <gtest/gtest.h>

#include "platform/core/Scene.h"
#include "platform/widgets/PointerInput.h"

using namespace platform;

// The drawing and the pointer must agree on where every canvas point is, at any window shape.
TEST(CanvasFitTest, MatchesThePointerMappingAtEveryWindowShape) {
    const glm::vec2 sizes[] = {{1440, 720}, {2160, 1080}, {1200, 900}, {1920, 600}, {961, 481}, {3840, 2160}};
    const glm::vec2 points[] = {{0, 0}, {2160, 1080}, {1080, 540}, {17.5f, 1000}, {2000, 3}};
    Scene scene;
    PointerInput input(scene);
    for (glm::vec2 size : sizes) {
        input.SetScreenSize(size);
        const CanvasFit fit = CanvasFit::For(size, scene.Space().Size());
        for (glm::vec2 point : points) {
            const glm::vec2 drawn = fit.ToPixels(point);
            const glm::vec2 pointer = input.CanvasToScreen(point);
            EXPECT_FLOAT_EQ(drawn.x, pointer.x) << size.x << "x" << size.y;
            EXPECT_FLOAT_EQ(drawn.y, pointer.y) << size.x << "x" << size.y;
        }
    }
}

TEST(CanvasFitTest, TheCanvasAreaIsCentredWithBarsOnTheSpareSides) {
    struct Case {
        glm::vec2 size;
        Rect area;
    };
    const Case cases[] = {
        {{1440, 720}, {0, 0, 1440, 720}}, {{1200, 900}, {0, 150, 1200, 600}}, {{1800, 600}, {300, 0, 1200, 600}}};
    for (const Case& test : cases) {
        const Rect area = CanvasFit::For(test.size, {2160, 1080}).CanvasPixels();
        EXPECT_NEAR(area.x, test.area.x, 1e-3);
        EXPECT_NEAR(area.y, test.area.y, 1e-3);
        EXPECT_NEAR(area.width, test.area.width, 1e-3);
        EXPECT_NEAR(area.height, test.area.height, 1e-3);
    }
}

TEST(CanvasFitTest, AnEmptyFramebufferGivesTheIdentity) {
    const CanvasFit fit = CanvasFit::For({0, 0}, {2160, 1080});
    EXPECT_EQ(fit.scale, 1);
    EXPECT_EQ(fit.margin, glm::vec2(0, 0));
}
