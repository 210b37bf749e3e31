// Every one of the 2001 possible pushes, through the real case screen, CaseLogic and Box2D: the strip
// must stop with the marker inside exactly one filled cell, and that cell's item is granted. A fast
// spin must stop over the very cell the full roll stops over. (A skip runs the same physics within one
// frame; the quick-open table checks it over seeds and forces, which keeps this sweep's time down.)
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <optional>

#include "cases/SpinSpeed.h"
#include "cases/StripLayout.h"
#include "platform/services/Services.h"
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

enum class Roll { Full, Fast };

// Opens the case, spins it with `draw` as the push's draw, and returns where it stopped (none after a failure).
std::optional<Landing> RollOnce(testsupport::CaseScreenScene& screen, int draw, Roll roll) {
    SpinSpeed::SetFast(platform::Services::Current().prefs, roll == Roll::Fast);
    screen.OpenOwned("\"Fable\" Case");
    screen.ScriptSpin(5000, draw);  // every filled cell Rare: the one Rare item
    screen.logic->Spin();
    if (!screen.logic->IsSpinning()) {
        ADD_FAILURE() << "the spin did not start";
        return std::nullopt;
    }
    for (int frames = 0; frames < 60 * 20 && screen.logic->IsSpinning(); ++frames) screen.Frames();
    if (screen.logic->IsSpinning()) {
        ADD_FAILURE() << "the spin never ended";
        return std::nullopt;
    }
    const auto& entries = screen.game.player->saveData.itemData;
    if (entries.size() != 1 || entries[0].info.name != "AKR \"Swirl\"") {
        ADD_FAILURE() << "the drop does not replace the case";
        return std::nullopt;
    }
    return MeasureLanding(*screen.screen.mainSpinObject, screen.screen.markerPoint.x);
}

class CaseStripSweep : public ::testing::TestWithParam<int> {};

TEST_P(CaseStripSweep, EveryForceStopsInsideOneFilledCell) {
    testsupport::TempDir dir;
    testsupport::CaseScreenScene screen(dir.Path());
    screen.Load();

    int lowest = StripLayout::CellCount, highest = -1;
    float closestEdge = StripLayout::CellPitch;
    const int first = -StripLayout::ForceSpread + GetParam() * ForcesPerChunk;
    const int last = std::min(first + ForcesPerChunk - 1, StripLayout::ForceSpread);
    for (int draw = first; draw <= last; ++draw) {
        SCOPED_TRACE("force " + std::to_string(StripLayout::ForceBase + draw));
        const std::optional<Landing> landing = RollOnce(screen, draw, Roll::Full);
        ASSERT_TRUE(landing);
        ASSERT_EQ(landing->cellsOverMarker, 1);
        ASSERT_GE(landing->index, StripLayout::LeadInCells);
        ASSERT_GT(landing->edgeDistance, 0.0f);
        lowest = std::min(lowest, landing->index);
        highest = std::max(highest, landing->index);
        closestEdge = std::min(closestEdge, landing->edgeDistance);
        SCOPED_TRACE("fast");
        const std::optional<Landing> fast = RollOnce(screen, draw, Roll::Fast);
        ASSERT_TRUE(fast);
        ASSERT_EQ(fast->cellsOverMarker, 1);
        ASSERT_EQ(fast->index, landing->index) << "a fast spin stopped on another cell";
    }
    EXPECT_GE(lowest, StripLayout::FirstStopCell);
    EXPECT_LE(highest, StripLayout::LastStopCell);
    std::printf("forces %d..%d: stop cells %d..%d, closest approach to a cell edge %.4f units\n",
                StripLayout::ForceBase + first, StripLayout::ForceBase + last, lowest, highest, closestEdge);
}

INSTANTIATE_TEST_SUITE_P(AllForces, CaseStripSweep, ::testing::Range(0, Chunks));

}  // namespace
