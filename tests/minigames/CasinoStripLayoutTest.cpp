// The casino's layout from the closed form of the drag, force by force: every one of the 260 pushes
// stops the strip with the pointer inside the result cell. The step-by-step run below follows the
// integration the physics does (the push over one step, then the drag each step) and the stop
// watch's polling, so it also shows that the closed form is the one the strip obeys.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "minigames/casino/CasinoStripLayout.h"

namespace {

using namespace CasinoStripLayout;

struct Stop {
    double position = 0;  // where the pointer ends on the strip, from cell 0's left edge
    double seconds = 0;
};

// 50 steps a second; the watch looks after 0.5 s and then every 0.25 s, and stops the strip dead
// once it moves left slower than StopSpeed.
Stop Simulate(int force) {
    const double h = Physics.stepSeconds;
    double velocity = force / static_cast<double>(Physics.mass) * h;
    double position = MarkerAtStart;
    double time = 0, nextLook = 0.5;
    for (;;) {
        velocity /= 1 + h * Physics.linearDrag;
        position -= velocity * h;  // the strip moves left, so the pointer moves right along it
        time += h;
        if (time + 1e-9 >= nextLook) {
            if (!(velocity < -Physics.stopSpeed)) return {position, time};
            nextLook += 0.25;
        }
    }
}

TEST(CasinoStripLayoutTest, EveryPushStopsThePointerInsideTheResultCell) {
    double closest = CellPitch;
    for (int r = ForceLow; r < ForceHigh; ++r) {
        const int force = ForceBase + r;
        SCOPED_TRACE("force " + std::to_string(force));
        const double nearest = Physics.NearestStop(MarkerAtStart, force);
        const double farthest = Physics.FarthestStop(MarkerAtStart, force);
        ASSERT_GT(nearest, ResultCellLeft);
        ASSERT_LT(farthest, ResultCellRight);
        const Stop stop = Simulate(force);
        ASSERT_GE(stop.position, nearest - 1e-6);
        ASSERT_LE(stop.position, farthest + 1e-6);
        ASSERT_EQ(static_cast<int>(std::floor(stop.position / CellPitch)), ResultCell);
        ASSERT_LT(stop.seconds, 7.0) << "the wait stays short";
        closest = std::min({closest, stop.position - ResultCellLeft, ResultCellRight - stop.position});
    }
    EXPECT_GT(closest, CellPitch / 8);
    EXPECT_NEAR(closest, EdgeMargin, 1.0);
}

TEST(CasinoStripLayoutTest, ThePlainCellsFillTheWindowAtRestAndTheStripOutrunsItAtTheStop) {
    EXPECT_DOUBLE_EQ(MarkerAtStart - WindowHalfWidth, 0);
    EXPECT_DOUBLE_EQ(MarkerAtStart + WindowHalfWidth, PlainCells * static_cast<double>(CellPitch));
    EXPECT_LE(FarthestStop + WindowHalfWidth, CellCount * static_cast<double>(CellPitch));
}

}  // namespace
