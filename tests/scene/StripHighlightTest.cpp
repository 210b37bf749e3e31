// The lit cell on the real case screen: dark while the strip rests or runs fast, lit as it slows,
// and the last cell lit is the cell whose item the spin grants.
#include "scene/cases/StripHighlight.h"

#include <gtest/gtest.h>

#include "cases/SpinItemInfo.h"
#include "scene/cases/CaseScreenExtras.h"
#include "support/CaseScreenScene.h"
#include "support/TempDir.h"

namespace {

class StripHighlightTest : public ::testing::Test {
protected:
    StripHighlightTest() {
        scene::WireCaseScreenExtras(*screen.logic, screen.screen);
        highlight = screen.screen.casino->GetComponent<scene::StripHighlight>();
        screen.Load();
    }

    // The cell the marker point lies in, measured from the cells' own rectangles.
    int CellAtMarker() const {
        const platform::GameObject& strip = *screen.screen.mainSpinObject;
        const float markerX = screen.screen.markerPoint.x;
        for (size_t i = 0; i < strip.ChildCount(); ++i) {
            const platform::Rect rect = strip.Child(i)->LocalRect();
            if (markerX >= rect.x && markerX < rect.x + rect.width) return static_cast<int>(i);
        }
        return -1;
    }

    testsupport::TempDir dir;
    testsupport::CaseScreenScene screen{dir.Path()};
    scene::StripHighlight* highlight = nullptr;
};

TEST_F(StripHighlightTest, TheLastCellLitIsTheCellTheSpinGrants) {
    // The strongest and the weakest push, and one between.
    for (const int forceDraw : {-1000, 1000, 137}) {
        SCOPED_TRACE(forceDraw);
        screen.OpenOwned("\"Fable\" Case");
        screen.Frames(5);
        EXPECT_EQ(highlight->LitIndex(), -1) << "a resting strip lights nothing";
        EXPECT_FALSE(screen.screen.litCell->IsActiveSelf());

        screen.ScriptSpin(5000, forceDraw);
        screen.logic->Spin();
        screen.Frames(2);
        EXPECT_EQ(highlight->LitIndex(), -1) << "at full speed no cell is singled out";

        int lastLit = -1, framesLit = 0;
        std::string lastLitItem;
        for (int frame = 0; frame < 60 * 20 && screen.logic->IsSpinning(); ++frame) {
            screen.Frames();
            if (!screen.logic->IsSpinning() || highlight->LitIndex() < 0) continue;
            lastLit = highlight->LitIndex();
            ++framesLit;
            const platform::GameObject* cell = screen.screen.mainSpinObject->Child(static_cast<size_t>(lastLit));
            lastLitItem = cell->GetComponent<SpinItemInfo>()->itemInfo.info.name;
        }
        ASSERT_FALSE(screen.logic->IsSpinning());
        EXPECT_GT(framesLit, 60) << "the slowing strip is lit for a good while before it stops";
        EXPECT_EQ(lastLit, CellAtMarker());
        const auto& entries = screen.game.player->saveData.itemData;
        ASSERT_EQ(entries.size(), 1u);
        EXPECT_EQ(entries[0].info.name, lastLitItem) << "the lit cell's item is the drop";
    }
}

}  // namespace
