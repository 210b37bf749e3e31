// Every one of the 260 possible pushes, through the real casino screen, the Casino and Box2D: the
// strip must stop with the pointer over the result cell, and the result written there is paid.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>

#include "support/MiniGameScene.h"
#include "support/TempDir.h"

namespace {

using namespace CasinoStripLayout;

constexpr int Chunks = 4;
constexpr int ForcesPerChunk = (ForceHigh - ForceLow + Chunks - 1) / Chunks;

class CasinoStripSweep : public ::testing::TestWithParam<int> {};

TEST_P(CasinoStripSweep, EveryPushStopsThePointerOverTheResultCell) {
    testsupport::TempDir dir;
    testsupport::MiniGameScene screen(dir.Path());
    screen.Save().gold = 1e9;
    screen.Load();
    const platform::GameObject& strip = *screen.casinoScreen.strip;
    const float pointerX = screen.casinoScreen.pointer->LocalRect().Center().x;
    float closestEdge = CellPitch;
    const int first = ForceLow + GetParam() * ForcesPerChunk;
    const int last = std::min(first + ForcesPerChunk, ForceHigh);
    for (int r = first; r < last; ++r) {
        SCOPED_TRACE("force " + std::to_string(ForceBase + r));
        const double before = screen.Save().gold;
        screen.casinoScreen.frame.screen->SetActive(true);
        screen.ScriptSpin(500, 77, r);  // the result: +77 %
        screen.casinoScreen.bet->SetText("100");
        screen.casino->Spin();
        ASSERT_TRUE(screen.casino->IsSpinning());
        // Watch the strip as it stops: the frame before the watch pays and resets it.
        int under = -1;
        float edge = 0;
        for (int frame = 0; frame < 60 * 20 && screen.casino->IsSpinning(); ++frame) {
            screen.Frames();
            if (!screen.casino->IsSpinning()) break;
            for (size_t i = 0; i < strip.ChildCount(); ++i) {
                const platform::Rect card = strip.Child(i)->LocalRect();
                const float left = card.Center().x - CellPitch / 2, right = card.Center().x + CellPitch / 2;
                if (pointerX >= left && pointerX < right) {
                    under = static_cast<int>(i);
                    edge = std::min(pointerX - left, right - pointerX);
                }
            }
        }
        ASSERT_FALSE(screen.casino->IsSpinning());
        ASSERT_EQ(under, ResultCell);
        ASSERT_DOUBLE_EQ(screen.Save().gold, before - 100 + 177);
        closestEdge = std::min(closestEdge, edge);
    }
    EXPECT_GT(closestEdge, CellPitch / 8);
    std::printf("forces %d..%d: closest approach to the result cell's edge %.3f units\n", ForceBase + first,
                ForceBase + last - 1, closestEdge);
}

INSTANTIATE_TEST_SUITE_P(AllForces, CasinoStripSweep, ::testing::Range(0, Chunks));

}  // namespace
