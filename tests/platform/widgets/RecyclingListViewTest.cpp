#include "platform/widgets/RecyclingListView.h"

#include <gtest/gtest.h>

#include <numeric>
#include <stdexcept>
#include <string>
#include <vector>

#include "WidgetScene.h"
#include "platform/core/Log.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/RectMask.h"

using namespace platform;

namespace {

// Pools cells the way the game's list sources do: reuse last returned first, copy the template
// when the pool is empty, name each cell after the index it shows.
class PoolSource : public ComponentOf<PoolSource>, public ICellSource, public IDataSource {
public:
    GameObject* item = nullptr;
    std::vector<GameObject*> pool;
    int created = 0;
    int returned = 0;
    std::vector<int> provided;
    int failAt = -1;    // ProvideData throws for this index
    int refuseAt = -1;  // GetObject gives nothing for this index

    // The refusal is checked before the pool, so a refused index neither uses up a pooled cell nor
    // counts as created.
    GameObject* GetObject(int index) override {
        if (index == refuseAt) return nullptr;
        if (!pool.empty()) {
            GameObject* cell = pool.back();
            pool.pop_back();
            cell->SetActive(true);
            return cell;
        }
        ++created;
        GameObject& cell = GetScene()->Instantiate(*item, Object());
        // The template is kept inactive, so a fresh copy has to be switched on here.
        cell.SetActive(true);
        return &cell;
    }
    void ReturnObject(GameObject& cell) override {
        ++returned;
        cell.SetActive(false);
        // Moving the cell back under the source takes it out of the list's content, whose child
        // count then covers just the cells in use.
        cell.SetParent(Object());
        pool.push_back(&cell);
    }
    void ProvideData(GameObject& cell, int index) override {
        // Recorded before the throw, so a failed binding still shows up as an attempt.
        provided.push_back(index);
        if (index == failAt) throw std::runtime_error("binding failed");
        cell.SetName(std::to_string(index));
    }
};

// A control that takes the pointer's down and up itself, as a pressed look does.
class PressTaker : public ComponentOf<PressTaker>, public IPointerDownHandler, public IPointerUpHandler {
public:
    void OnPointerDown(const PointerEventData&) override {}
    void OnPointerUp(const PointerEventData&) override {}
};

// Both ends are included: Range(0, 3) is {0, 1, 2, 3}. The last value must be at least first - 1,
// which gives an empty result; anything lower would turn into a huge unsigned size.
std::vector<int> Range(int first, int last) {
    std::vector<int> result(last - first + 1);
    std::iota(result.begin(), result.end(), first);
    return result;
}

}  // namespace

class RecyclingListViewTest : public widgettest::WidgetScene {
protected:
    // A 500 x 400 window at (100, 100); one column of 500 x 100 cells: four rows in view.
    GameObject& scroll = MakeScroll();
    RecyclingListView& list = scroll.AddComponent<RecyclingListView>();
    PoolSource& source = scroll.AddComponent<PoolSource>();
    GameObject& item = MakeTemplate();

    void SetUp() override {
        // Sources and cell size are in place before the scene loads. Tests that need a different
        // source behaviour or template set it before calling Fill, since no cell exists until
        // then.
        source.item = &item;
        list.cellSource = &source;
        list.dataSource = &source;
        list.cellSize = {500, 100};
        scene.Load();
        Frames();
    }
    // The count goes first because RefillCells builds from the count in force, starting at entry
    // 0.
    void Fill(int count) {
        list.SetTotalCount(count);
        list.RefillCells();
    }
    // Cells' top edges in canvas units.
    float Top(int index) {
        GameObject* cell = list.CellAt(index);
        // A cell in view has its top edge above the window's bottom at y = 100, so -1 cannot be
        // mistaken for a real position.
        if (!cell) return -1;
        const Rect rect = cell->WorldRect();
        return rect.y + rect.height;
    }

private:
    GameObject& MakeScroll() {
        GameObject& object = canvas.AddChild("Scroll");
        object.rect = testsupport::BottomLeftRect(100, 100, 500, 400);
        return object;
    }
    GameObject& MakeTemplate() {
        GameObject& object = Box(canvas, "Item", 0, 0, 10, 10);
        object.AddComponent<Button>();
        object.SetActive(false);
        return object;
    }
};

TEST_F(RecyclingListViewTest, BuildsAMaskedViewportAndOnlyTheCellsInView) {
    ASSERT_NE(list.viewport, nullptr);
    ASSERT_NE(list.content, nullptr);
    EXPECT_NE(list.viewport->GetComponent<RectMask>(), nullptr);
    Fill(1000);
    // A 400-unit window over 100-unit rows shows 400 / 100 = 4 entries; the fifth starts exactly
    // at the bottom edge and gets no cell.
    EXPECT_EQ(list.VisibleIndices(), Range(0, 3));
    EXPECT_EQ(source.created, 4);
    EXPECT_EQ(list.content->ChildCount(), 4u);
    EXPECT_EQ(source.provided, Range(0, 3));
    EXPECT_EQ(list.CellAt(2)->Name(), "2");
    EXPECT_DOUBLE_EQ(list.ContentHeight(), 100000);
}

TEST_F(RecyclingListViewTest, CellsArePlacedByIndexAndFollowTheScroll) {
    Fill(1000);
    EXPECT_FLOAT_EQ(Top(0), 500);
    EXPECT_FLOAT_EQ(Top(3), 200);
    list.SetScrollPosition(250);
    // The window now covers 250 to 650 of the content. Row 2 spans 200 to 300 and row 6 spans 600
    // to 700, so both are partly in view and five cells are needed instead of four.
    EXPECT_EQ(list.VisibleIndices(), Range(2, 6));
    EXPECT_FLOAT_EQ(Top(2), 550);  // row 2 starts 200 below the top; 250 scrolled: 50 above the window
    EXPECT_FLOAT_EQ(Top(6), 150);
    const Rect rect = list.CellAt(4)->WorldRect();
    EXPECT_FLOAT_EQ(rect.x, 100);
    EXPECT_FLOAT_EQ(rect.width, 500);
    EXPECT_FLOAT_EQ(rect.height, 100);
}

TEST_F(RecyclingListViewTest, ScrollingHandsBackCellsAndReusesThem) {
    Fill(1000);
    list.SetScrollPosition(250);
    EXPECT_EQ(source.returned, 2);  // entries 0 and 1 left
    // Steps of 37 do not divide the row height, so the rows cross the window's edges at many
    // different offsets.
    for (double position = 250; position < 20000; position += 37) list.SetScrollPosition(position);
    EXPECT_LE(source.created, 6) << "cells must be reused, not made for every entry";
    // Each cell made is either in view or back in the pool; a difference would mean a lost or
    // doubly returned cell.
    EXPECT_EQ(static_cast<int>(list.VisibleIndices().size()) + static_cast<int>(source.pool.size()), source.created);
    // The name is set by the binding, so a match proves that a reused cell was bound again for its
    // new index.
    for (int index : list.VisibleIndices()) EXPECT_EQ(list.CellAt(index)->Name(), std::to_string(index));
}

TEST_F(RecyclingListViewTest, GridRowsHoldColumnsWithSpacingAndPadding) {
    list.columns = 3;
    list.cellSize = {150, 100};
    list.spacing = {10, 20};
    // The first value moves the cells 15 in from the left and the third 30 down from the top:
    // entry 0 is at x = 100 + 15 = 115 with its top at 500 - 30 = 470. Entry 4 would sit one step
    // on in both directions, 150 + 10 across and 100 + 20 down.
    list.padding = {15, 0, 30, 0};
    Fill(10);
    // Rows at 30, 150, 270, 390 below the top; the window is 400 tall: all four rows show.
    EXPECT_EQ(list.VisibleIndices(), Range(0, 9));
    struct Expect {
        int index;
        float x;
        float top;
    } cells[] = {{0, 115, 470}, {1, 275, 470}, {2, 435, 470}, {3, 115, 350}, {9, 115, 110}};
    for (const Expect& e : cells) {
        const Rect rect = list.CellAt(e.index)->WorldRect();
        EXPECT_FLOAT_EQ(rect.x, e.x) << e.index;
        EXPECT_FLOAT_EQ(rect.y + rect.height, e.top) << e.index;
        EXPECT_FLOAT_EQ(rect.width, 150) << e.index;
    }
    list.cellSize = {150, 200};  // a layout change re-places the cells on the next frame
    Frames();
    // Rows are now 200 + 20 = 220 apart and start at 30, 250 and 470. The third lies below the
    // 400-unit window, leaving two rows of three.
    EXPECT_EQ(list.VisibleIndices(), Range(0, 5));
}

TEST_F(RecyclingListViewTest, RefreshRebindsVisibleCellsWithoutNewOnes) {
    Fill(100);
    source.provided.clear();
    list.RefreshCells();
    EXPECT_EQ(source.provided, Range(0, 3));
    EXPECT_EQ(source.created, 4);
    // The same cells are bound again in place; none passes through the pool.
    EXPECT_EQ(source.returned, 0);
}

TEST_F(RecyclingListViewTest, RefillStartsAtTheGivenIndex) {
    Fill(100);
    source.provided.clear();
    list.RefillCells(50);
    // Unlike a refresh, a refill hands back every cell in view before building the new range.
    EXPECT_EQ(source.returned, 4);
    EXPECT_DOUBLE_EQ(list.ScrollPosition(), 5000);
    EXPECT_EQ(list.VisibleIndices(), Range(50, 53));
    EXPECT_EQ(source.provided, Range(50, 53));
    list.RefillCells(99);  // as far as the end allows
    // Entry 99 would start at 9900, but the content is 10,000 tall and the window 400, so the
    // position is held at 9600.
    EXPECT_DOUBLE_EQ(list.ScrollPosition(), 9600);
    EXPECT_EQ(list.VisibleIndices(), Range(96, 99));
}

TEST_F(RecyclingListViewTest, JumpAtOnceOrOverTime) {
    Fill(100);
    list.ScrollToCell(30, 0);
    EXPECT_EQ(list.VisibleIndices().front(), 30);
    // The second argument is a time in seconds: 0.5 is 30 frames of 1/60. After 15 frames the list
    // is somewhere between 3000 and 1000, and 31 frames see it arrive.
    list.ScrollToCell(10, 0.5f);
    Frames(15);
    EXPECT_LT(list.ScrollPosition(), 3000);
    EXPECT_GT(list.ScrollPosition(), 1000);
    Frames(16);
    EXPECT_DOUBLE_EQ(list.ScrollPosition(), 1000);
    EXPECT_EQ(list.VisibleIndices(), Range(10, 13));
    list.ScrollToCell(-5, 0);
    EXPECT_DOUBLE_EQ(list.ScrollPosition(), 0);
    list.ScrollToCell(5000, 0);
    EXPECT_DOUBLE_EQ(list.ScrollPosition(), 9600);
}

TEST_F(RecyclingListViewTest, EmptyListHasNoCells) {
    Fill(0);
    EXPECT_TRUE(list.VisibleIndices().empty());
    EXPECT_EQ(source.created, 0);
    // With no entries there is nothing to scroll to or rebind, and both calls must leave the
    // position at 0.
    list.ScrollToCell(0, 0);
    list.RefreshCells();
    EXPECT_DOUBLE_EQ(list.ScrollPosition(), 0);
    Fill(3);
    Fill(0);
    EXPECT_TRUE(list.VisibleIndices().empty());
    EXPECT_EQ(source.returned, 3);
    // A negative count is stored as zero.
    list.SetTotalCount(-4);
    EXPECT_EQ(list.TotalCount(), 0);
}

TEST_F(RecyclingListViewTest, ShrinkingWhileAtTheEndKeepsIndicesInRange) {
    Fill(100);
    list.ScrollToCell(99, 0);
    EXPECT_EQ(list.VisibleIndices(), Range(96, 99));
    source.provided.clear();
    list.SetTotalCount(50);
    // The position is pulled in as soon as the count changes, before any refresh: 50 x 100 - 400 =
    // 4600.
    EXPECT_DOUBLE_EQ(list.ScrollPosition(), 4600);
    list.RefreshCells();
    EXPECT_EQ(list.VisibleIndices(), Range(46, 49));
    EXPECT_EQ(source.provided, Range(46, 49)) << "each new cell is bound once";
    // Two rows are shorter than the window, so there is no travel left and the position becomes 0.
    list.SetTotalCount(2);
    list.RefreshCells();
    EXPECT_DOUBLE_EQ(list.ScrollPosition(), 0);
    EXPECT_EQ(list.VisibleIndices(), Range(0, 1));
}

TEST_F(RecyclingListViewTest, WithoutARefreshTheFrameStillDropsCellsPastTheEnd) {
    Fill(100);
    list.ScrollToCell(99, 0);
    source.provided.clear();
    list.SetTotalCount(98);
    Frames();
    // The limit drops to 9800 - 400 = 9400. Entries 96 and 97 keep their cells, 98 and 99 go, and
    // 94 and 95 come in.
    EXPECT_EQ(list.VisibleIndices(), Range(94, 97));
    EXPECT_EQ(source.provided, Range(94, 95)) << "only cells new to the view are bound";
}

TEST_F(RecyclingListViewTest, DragScrollsThenGlidesAndStopsAtTheEnd) {
    Fill(20);  // 2000 tall: 1600 of travel
    input.QueuePointerDown({300, 200});
    Frames();
    // Ten moves of 30 take the pointer 300 up, and moving up raises the scroll position by the
    // same amount.
    for (int y = 230; y <= 500; y += 30) {
        input.QueuePointerMove({300, static_cast<float>(y)});
        Frames();
    }
    EXPECT_TRUE(list.IsDragging());
    EXPECT_DOUBLE_EQ(list.ScrollPosition(), 300) << "the content follows the pointer from the press";
    input.QueuePointerUp({300, 500});
    Frames();
    EXPECT_GT(list.Velocity(), 0);
    const double released = list.ScrollPosition();
    Frames(30);
    EXPECT_GT(list.ScrollPosition(), released) << "it glides on after the release";
    Frames(600);
    EXPECT_EQ(list.Velocity(), 0);
    EXPECT_LE(list.ScrollPosition(), 1600);
    // Dragging down past the start stops at the start.
    Drag({300, 500}, {300, 400 + 2000});
    Frames(600);
    // The pointer went up by 1900, more than the whole 1600 of travel, so the position is expected
    // at the far limit.
    EXPECT_DOUBLE_EQ(list.ScrollPosition(), 1600) << "dragging up at the end stays at the end";
    // Moving down by 340 in three frames leaves the list gliding back towards the start, away from
    // the limit, so that the press is what stops it.
    Drag({300, 450}, {300, 110}, 3);
    input.QueuePointerDown({300, 300});  // a press stops the glide
    Frames();
    const double stopped = list.ScrollPosition();
    Frames(10);
    EXPECT_DOUBLE_EQ(list.ScrollPosition(), stopped);
    input.QueuePointerUp({300, 300});
    Frames();
}

TEST_F(RecyclingListViewTest, APressOnACellThatTakesThePressStillStopsAGlide) {
    // Added to the template before Fill, so that the cells copied from it have it too.
    item.AddComponent<PressTaker>();
    Fill(20);
    Drag({300, 150}, {300, 450}, 3);
    ASSERT_GT(list.Velocity(), 0);
    input.QueuePointerDown({300, 300});  // on a cell: its PressTaker gets the down
    Frames();
    EXPECT_EQ(list.Velocity(), 0);
    const double stopped = list.ScrollPosition();
    Frames(10);
    EXPECT_DOUBLE_EQ(list.ScrollPosition(), stopped);
    input.QueuePointerUp({300, 300});
    Frames();
}

TEST_F(RecyclingListViewTest, TapClicksACellButADragDoesNot) {
    Fill(20);
    int clickedIndex = -1;
    for (int index : list.VisibleIndices()) {
        auto* button = list.CellAt(index)->GetComponent<Button>();
        // Each listener keeps the index its cell shows now. That holds here because nothing
        // scrolls between this loop and the tap.
        button->onClick.AddListener([&clickedIndex, index] { clickedIndex = index; });
    }
    ASSERT_TRUE(input.TapObject(*list.CellAt(1)));
    Frames();
    EXPECT_EQ(clickedIndex, 1);
    clickedIndex = -1;
    ASSERT_TRUE(input.DragObject(*list.CellAt(1), 0, 60));
    // Gives the drag its DragFrames frames and one more to finish before looking for a click.
    Frames(PointerInput::DragFrames + 1);
    EXPECT_EQ(clickedIndex, -1);
    EXPECT_GT(list.ScrollPosition(), 0);
}

TEST_F(RecyclingListViewTest, WheelStepsTheList) {
    Fill(100);
    input.QueueWheel({0, -2}, {300, 300});
    Frames();
    // Two notches move 240, so one is 120 units, and a negative wheel value goes towards the end.
    // The five notches back would reach 240 - 600 = -360 and are stopped at 0.
    EXPECT_DOUBLE_EQ(list.ScrollPosition(), 240);
    input.QueueWheel({0, 5}, {300, 300});
    Frames();
    EXPECT_DOUBLE_EQ(list.ScrollPosition(), 0);
}

TEST_F(RecyclingListViewTest, AMillionEntriesStillMakeOnlyTheVisibleCells) {
    Fill(1'000'000);
    EXPECT_EQ(source.created, 4);
    list.ScrollToCell(999'999, 0);
    // The content is 100,000,000 units tall, where neighbouring float values are 8 apart; the
    // exact range needs finer positions than that.
    EXPECT_EQ(list.VisibleIndices(), Range(999'996, 999'999));
    EXPECT_LE(source.created, 8);
}

TEST_F(RecyclingListViewTest, ABrokenBindingOrAMissingCellSpoilsOnlyThatEntry) {
    source.failAt = 1;
    source.refuseAt = 2;
    Log::ClearRecent();
    Fill(10);
    EXPECT_TRUE(Log::Contains("binding failed"));
    EXPECT_TRUE(Log::Contains("No cell for entry 2"));
    // Entry 1 keeps its cell although its binding threw, while entry 2 has none and is left out.
    // Entry 3 shows that the pass went on after both.
    EXPECT_EQ(list.VisibleIndices(), (std::vector<int>{0, 1, 3}));
    source.refuseAt = -1;
    // A refresh also asks again for cells that were missing, so entry 2 appears without a refill.
    list.RefreshCells();
    EXPECT_EQ(list.VisibleIndices(), Range(0, 3));
}

TEST_F(RecyclingListViewTest, ASourceChangingTheCountWhileBindingIsHandledAfterThePass) {
    Fill(10);
    struct Shrinker : IDataSource {
        RecyclingListView* list = nullptr;
        void ProvideData(GameObject&, int index) override {
            // Called from inside the list's own pass over its cells, when entry 3 is still to
            // come; the list has to finish safely and end with the two entries that remain.
            if (index == 2) list->SetTotalCount(2);
        }
    } shrinker;
    shrinker.list = &list;
    list.dataSource = &shrinker;
    list.RefreshCells();
    EXPECT_EQ(list.VisibleIndices(), Range(0, 1));
    // The shrinker dies with this function while the list lives on in the fixture, so the pointer
    // to it must be replaced first.
    list.dataSource = &source;
}

TEST_F(RecyclingListViewTest, ACopyUsesItsOwnSourceAndContent) {
    Fill(10);
    GameObject& copy = scene.Instantiate(scroll, canvas);
    auto* copiedList = copy.GetComponent<RecyclingListView>();
    auto* copiedSource = copy.GetComponent<PoolSource>();
    ASSERT_NE(copiedList, nullptr);
    // Pointers to components inside the copied tree must lead to their counterparts in the copy;
    // otherwise both lists would draw on one pool.
    EXPECT_EQ(copiedList->cellSource, copiedSource);
    EXPECT_EQ(copiedList->dataSource, copiedSource);
    EXPECT_NE(copiedList->content, list.content);
    EXPECT_EQ(copiedList->content, copy.Find("Viewport/Content"));
    ASSERT_EQ(copiedList->VisibleIndices(), Range(0, 3));
    EXPECT_EQ(copiedList->CellAt(0)->Parent(), copiedList->content);
}

TEST_F(RecyclingListViewTest, WorksWhileItsPageIsHidden) {
    scroll.SetActive(false);
    Fill(100);
    // Cells are built during the calls themselves, even under an inactive object, so the right
    // entries are there when the page is shown.
    list.ScrollToCell(40, 0);
    EXPECT_EQ(list.VisibleIndices(), Range(40, 43));
    scroll.SetActive(true);
    Frames();
    EXPECT_EQ(list.CellAt(40)->Name(), "40");
    EXPECT_TRUE(list.CellAt(40)->IsActiveInHierarchy());
}
