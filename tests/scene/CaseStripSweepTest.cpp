// Every one of the 2001 possible pushes, through the real case screen, CaseLogic and Box2D: the strip
// must stop with the marker inside exactly one filled cell, and that cell's item is granted.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "cases/StripLayout.h"
#include "support/CaseScreenScene.h"
#include "support/TempDir.h"

namespace {

// The 2001 forces in chunks, so that a parallel test run spreads the sweep over its workers.
constexpr int Chunks = 20;
constexpr int ForcesPerChunk = (2 * StripLayout::ForceSpread + 1 + Chunks - 1) / Chunks;

struct Landing {
    int cellsOverMarker = 0;
    int index = -1;
    float edgeDistance = 0;
};

Landing MeasureLanding(const platform::GameObject& strip, float markerX) {
    Landing landing;
    for (size_t i = 0; i < strip.ChildCount(); ++i) {
        const platform::Rect rect = strip.Child(i)->LocalRect();
        if (markerX < rect.x || markerX > rect.x + rect.width) continue;
        ++landing.cellsOverMarker;
        landing.index = static_cast<int>(i);
        landing.edgeDistance = std::min(markerX - rect.x, rect.x + rect.width - markerX);
    }
    return landing;
}

class CaseStripSweep : public ::testing::TestWithParam<int> {};

TEST_P(CaseStripSweep, EveryForceStopsInsideOneFilledCell) {
    testsupport::TempDir dir;
    testsupport::CaseScreenScene screen(dir.Path());
    screen.Load();
    const platform::GameObject& strip = *screen.screen.mainSpinObject;
    auto& entries = screen.game.player->saveData.itemData;

    int lowest = StripLayout::CellCount, highest = -1;
    float closestEdge = StripLayout::CellPitch;
    const int first = -StripLayout::ForceSpread + GetParam() * ForcesPerChunk;
    const int last = std::min(first + ForcesPerChunk - 1, StripLayout::ForceSpread);
    for (int draw = first; draw <= last; ++draw) {
        SCOPED_TRACE("force " + std::to_string(StripLayout::ForceBase + draw));
        screen.OpenOwned("\"Fable\" Case");
        screen.ScriptSpin(5000, draw);  // every filled cell Rare: the one Rare item
        screen.logic->Spin();
        ASSERT_TRUE(screen.logic->IsSpinning());
        screen.RunUntilStopped();
        ASSERT_FALSE(screen.logic->IsSpinning());
        ASSERT_EQ(entries.size(), 1u);
        ASSERT_EQ(entries[0].info.name, "AKR \"Swirl\"") << "the drop replaces the case";

        const Landing landing = MeasureLanding(strip, screen.screen.markerPoint.x);
        ASSERT_EQ(landing.cellsOverMarker, 1);
        ASSERT_GE(landing.index, StripLayout::LeadInCells);
        ASSERT_GT(landing.edgeDistance, 0.0f);
        lowest = std::min(lowest, landing.index);
        highest = std::max(highest, landing.index);
        closestEdge = std::min(closestEdge, landing.edgeDistance);
    }
    EXPECT_GE(lowest, StripLayout::FirstStopCell);
    EXPECT_LE(highest, StripLayout::LastStopCell);
    std::printf("forces %d..%d: stop cells %d..%d, closest approach to a cell edge %.4f units\n",
                StripLayout::ForceBase + first, StripLayout::ForceBase + last, lowest, highest, closestEdge);
}

INSTANTIATE_TEST_SUITE_P(AllForces, CaseStripSweep, ::testing::Range(0, Chunks));

}  // namespace
