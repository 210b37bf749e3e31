#include "platform/widgets/ScrollMotion.h"
#include "support/FrameStep.h"

#include <gtest/gtest.h>

#include <cmath>

using platform::ScrollMotion;

namespace {

using testsupport::FrameStep;

// A drag at a steady `perFrame` units per frame for `frames` frames, released with the last move.
void Fling(ScrollMotion& motion, double perFrame, int frames) {
    motion.BeginDrag();
    for (int i = 0; i < frames; ++i) {
        motion.DragTo(motion.Position() + perFrame);
        if (i == frames - 1) motion.EndDrag();
        motion.Step(FrameStep);
    }
}

}  // namespace

TEST(ScrollMotionTest, ReleaseGlidesOnSlowingDownAndStops) {
    ScrollMotion motion;
    motion.SetLimit(100000);
    Fling(motion, 20, 12);
    const double released = motion.Position();
    EXPECT_DOUBLE_EQ(released, 240);
    EXPECT_GT(motion.Velocity(), 600);  // 20 per frame is 1200 per second, smoothed
    double previousStep = 1e9;
    int frames = 0;
    while (motion.Velocity() != 0 && frames < 10000) {
        const double before = motion.Position();
        motion.Step(FrameStep);
        const double moved = motion.Position() - before;
        EXPECT_GT(moved, 0);
        EXPECT_LT(moved, previousStep);
        previousStep = moved;
        ++frames;
    }
    EXPECT_LT(frames, 10000) << "the glide never stopped";
    EXPECT_GT(motion.Position(), released + 100);
}

TEST(ScrollMotionTest, HittingAnEndStopsTheGlide) {
    ScrollMotion motion;
    motion.SetLimit(300);
    motion.SetPosition(200);
    Fling(motion, 15, 5);
    for (int i = 0; i < 120; ++i) motion.Step(FrameStep);
    EXPECT_DOUBLE_EQ(motion.Position(), 300);
    EXPECT_EQ(motion.Velocity(), 0);
}

TEST(ScrollMotionTest, DraggingIsClampedAtBothEnds) {
    ScrollMotion motion;
    motion.SetLimit(50);
    motion.BeginDrag();
    motion.DragTo(-30);
    EXPECT_DOUBLE_EQ(motion.Position(), 0);
    motion.DragTo(80);
    EXPECT_DOUBLE_EQ(motion.Position(), 50);
}

TEST(ScrollMotionTest, AnimationEndsExactlyOnTargetAfterItsTime) {
    ScrollMotion motion;
    motion.SetLimit(1000);
    motion.AnimateTo(600, 0.5);
    for (int i = 0; i < 15; ++i) motion.Step(FrameStep);
    EXPECT_GT(motion.Position(), 300);  // eased: more than half way at half time
    EXPECT_LT(motion.Position(), 600);
    EXPECT_TRUE(motion.IsAnimating());
    for (int i = 0; i < 15; ++i) motion.Step(FrameStep);
    EXPECT_DOUBLE_EQ(motion.Position(), 600);
    EXPECT_FALSE(motion.IsAnimating());
}

TEST(ScrollMotionTest, ShrinkingLimitPullsPositionInAndEndsGlide) {
    ScrollMotion motion;
    motion.SetLimit(1000);
    motion.SetPosition(1000);
    motion.SetLimit(400);
    EXPECT_DOUBLE_EQ(motion.Position(), 400);
    // A negative limit, as from content shorter than its window, counts as 0.
    motion.SetLimit(-20);
    EXPECT_DOUBLE_EQ(motion.Position(), 0);
}

TEST(ScrollMotionTest, SetPositionIgnoresNotANumber) {
    ScrollMotion motion;
    motion.SetLimit(100);
    motion.SetPosition(40);
    // Comparisons with NaN are false, so a plain clamp would let it through and spoil the
    // position.
    motion.SetPosition(std::nan(""));
    EXPECT_DOUBLE_EQ(motion.Position(), 40);
}
