#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "overview/ViewZoom.h"

namespace {

TEST(ViewZoomTest, NotchesMultiplyTheGoalWithinTheLimits) {
    struct Case {
        float notches;
        float goal;
    };
    const Case cases[] = {{1, ViewZoom::NotchFactor},
                          {-1, ViewZoom::MinZoom},
                          {3, std::pow(ViewZoom::NotchFactor, 3.0f)},
                          {100, ViewZoom::MaxZoom},
                          {std::numeric_limits<float>::quiet_NaN(), ViewZoom::MinZoom},
                          {std::numeric_limits<float>::infinity(), ViewZoom::MinZoom}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.notches);
        ViewZoom zoom;
        zoom.Notches(c.notches);
        EXPECT_FLOAT_EQ(zoom.Goal(), c.goal);
        EXPECT_EQ(zoom.Zoom(), ViewZoom::MinZoom);
    }
}

// The zoom eases in, ever closer, then lands exactly on the goal and stops moving.
TEST(ViewZoomTest, EasesToTheGoalAndStops) {
    ViewZoom zoom;
    zoom.Notches(4);
    float last = zoom.Zoom();
    int frames = 0;
    while (zoom.Advance(1.0 / 60)) {
        ASSERT_GE(zoom.Zoom(), last);
        ASSERT_LE(zoom.Zoom(), zoom.Goal());
        last = zoom.Zoom();
        ASSERT_LT(++frames, 120);
    }
    EXPECT_EQ(zoom.Zoom(), zoom.Goal());
    EXPECT_FALSE(zoom.Moving());
    EXPECT_FALSE(zoom.Advance(1.0 / 60));
    zoom.Reset();
    EXPECT_TRUE(zoom.Moving());
    EXPECT_TRUE(zoom.Advance(1.0 / 60));
    EXPECT_LT(zoom.Zoom(), last);
    EXPECT_GT(zoom.Zoom(), ViewZoom::MinZoom);
}

}  // namespace
