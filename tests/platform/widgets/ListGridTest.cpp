#include "platform/widgets/ListGrid.h"

#include <gtest/gtest.h>

using platform::IndexRange;
using platform::ListGrid;

TEST(ListGridTest, VisibleRangeCoversExactlyTheRowsOverlappingTheBand) {
    ListGrid grid;
    grid.columns = 3;
    grid.cellSize = {100, 100};
    grid.spacing = {10, 20};
    grid.padding = {5, 5, 30, 30};
    // Rows start at 30 + 120 r and end 100 below that.
    struct Case {
        double scroll;
        double viewport;
        int total;
        IndexRange expected;
    } cases[] = {
        {0, 400, 100, {0, 11}},   // rows 0..3: row 3 starts at 390 < 400
        {0, 360, 100, {0, 8}},    // row 3 starts at 390: out
        {129, 100, 100, {0, 5}},  // row 0 still shows its last unit
        {130, 100, 100, {3, 5}},  // row 0 ends exactly at the band's top: out of view
        {150, 10, 100, {3, 5}},   // band inside row 1
        {140, 10, 100, {}},       // band inside the gap between rows 0 and 1 (130..150)
        {0, 400, 7, {0, 6}},      // the last row is partial
        {0, 400, 0, {}},         {0, 0, 10, {}}, {10000, 400, 10, {}},  // scrolled past the end
    };
    for (const Case& c : cases) {
        const IndexRange range = grid.VisibleRange(c.scroll, c.viewport, c.total);
        EXPECT_EQ(range, c.expected) << "scroll " << c.scroll << " viewport " << c.viewport << " total " << c.total;
    }
}

TEST(ListGridTest, ContentHeightAndCellPositions) {
    ListGrid grid;
    grid.columns = 4;
    grid.cellSize = {50, 80};
    grid.spacing = {6, 10};
    grid.padding = {12, 0, 8, 4};
    EXPECT_DOUBLE_EQ(grid.ContentHeight(0), 12);
    EXPECT_DOUBLE_EQ(grid.ContentHeight(1), 8 + 80 + 4);
    EXPECT_DOUBLE_EQ(grid.ContentHeight(9), 8 + 3 * 80 + 2 * 10 + 4);
    EXPECT_EQ(grid.CellTopLeft(0), glm::dvec2(12, 8));
    EXPECT_EQ(grid.CellTopLeft(3), glm::dvec2(12 + 3 * 56, 8));
    EXPECT_EQ(grid.CellTopLeft(5), glm::dvec2(12 + 56, 8 + 90));
}

TEST(ListGridTest, DegenerateSettingsStayFinite) {
    ListGrid grid;
    grid.columns = 0;
    grid.cellSize = {0, 0};
    grid.spacing = {-5, -5};
    EXPECT_EQ(grid.Columns(), 1);
    EXPECT_GT(grid.RowPitch(), 0);
    const IndexRange range = grid.VisibleRange(0, 10, 1000);
    EXPECT_FALSE(range.IsEmpty());
    EXPECT_LE(range.Count(), 11);
}

TEST(ListGridTest, AMillionEntriesReachTheEnd) {
    ListGrid grid;
    grid.columns = 5;
    grid.cellSize = {200, 200};
    const double end = grid.ContentHeight(1'000'000) - 800;
    const IndexRange range = grid.VisibleRange(end, 800, 1'000'000);
    EXPECT_EQ(range.last, 999'999);
    EXPECT_EQ(range.first, 999'980);
}
