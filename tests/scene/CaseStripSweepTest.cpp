// Every one of the 2001 possible pushes, through the real case screen, CaseLogic and Box2D: the strip
// must stop with the marker inside exactly one filled cell, and that cell's item is granted.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "ads/yads_interCase.h"
#include "cases/CaseLogic.h"
#include "cases/StripLayout.h"
#include "catalogue/AccountEngine.h"
#include "inventory/InventoryEngine.h"
#include "overview/ItemOverview.h"
#include "platform/physics/Physics2D.h"
#include "scene/CasePages.h"
#include "support/GameTestScene.h"
#include "support/TempDir.h"

namespace {

// BRASKLIN_SWEEP_STRIDE=n samples every n-th force, for a quick look; the default runs them all.
int SweepStride() {
    const char* text = std::getenv("BRASKLIN_SWEEP_STRIDE");
    const int stride = text ? std::atoi(text) : 1;
    return stride > 0 ? stride : 1;
}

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

TEST(CaseStripSweep, EveryForceStopsInsideOneFilledCell) {
    testsupport::TempDir dir;
    testsupport::GameTestScene game(dir.Path());
    game.scene.AddSystem<platform::Physics2D>();
    platform::GameObject& canvas = game.scene.CreateObject("Canvas");
    canvas.rect = platform::RectLayout::Stretch();
    const scene::CaseScreenParts parts = scene::BuildCaseScreen(canvas);
    game.managers->AddComponent<AccountEngine>();
    auto& inventory = game.managers->AddComponent<InventoryEngine>();
    game.managers->AddComponent<ItemOverview>();
    auto& logic = game.managers->AddComponent<CaseLogic>();
    scene::WireCaseLogic(logic, parts);
    platform::GameObject& caseCell = game.managers->AddChild("0");
    game.Load();
    game.Frames(2);

    const std::string caseName = "\"Fable\" Case";
    const int filledCells = StripLayout::CellCount - StripLayout::LeadInCells;
    int lowest = StripLayout::CellCount, highest = -1;
    float closestEdge = StripLayout::CellPitch;
    for (int draw = -StripLayout::ForceSpread; draw <= StripLayout::ForceSpread; draw += SweepStride()) {
        SCOPED_TRACE("force " + std::to_string(StripLayout::ForceBase + draw));
        auto& entries = game.player->saveData.itemData;
        entries.clear();
        inventory.CreateCase(caseName, false);
        logic.OpenCasino(&caseCell);
        // Every filled cell a Rare draw (the one Rare item), then the push.
        std::vector<int> script;
        for (int i = 0; i < filledCells; ++i) script.insert(script.end(), {5000, 0});
        script.push_back(draw);
        game.Random().Script(script);
        logic.Spin();
        ASSERT_TRUE(logic.IsSpinning());
        for (int frame = 0; frame < 60 * 20 && logic.IsSpinning(); ++frame) game.Frames();
        ASSERT_FALSE(logic.IsSpinning());
        ASSERT_EQ(entries.size(), 1u);
        ASSERT_EQ(entries[0].info.name, "AKR \"Swirl\"") << "the drop replaces the case";

        const Landing landing = MeasureLanding(*parts.mainSpinObject, parts.markerPoint.x);
        ASSERT_EQ(landing.cellsOverMarker, 1);
        ASSERT_GE(landing.index, StripLayout::LeadInCells);
        ASSERT_GT(landing.edgeDistance, 0.0f);
        lowest = std::min(lowest, landing.index);
        highest = std::max(highest, landing.index);
        closestEdge = std::min(closestEdge, landing.edgeDistance);
    }
    EXPECT_EQ(lowest, StripLayout::FirstStopCell);
    EXPECT_EQ(highest, StripLayout::LastStopCell);
    std::printf("stop cells %d..%d, closest approach to a cell edge %.4f units\n", lowest, highest, closestEdge);
}

}  // namespace
