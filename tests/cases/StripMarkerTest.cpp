#include "cases/StripMarker.h"

#include <gtest/gtest.h>

namespace {

using StripLayout::CellPitch;

// The strip's x at which the marker stands exactly on the left edge of `cell`.
float XAtLeftEdgeOf(int cell) {
    return static_cast<float>(StripLayout::StartPosition.x + StripLayout::MarkerAtStart - cell * CellPitch);
}

TEST(StripMarkerTest, TheCellUnderTheMarkerFollowsTheStripsTravel) {
    struct Case {
        float stripX;
        int cell;
    } cases[] = {
        {StripLayout::StartPosition.x, StripLayout::LeadInCells / 2},  // the start: the middle of the lead-in
        {StripLayout::StartPosition.x - 7 * CellPitch, StripLayout::LeadInCells / 2 + 7},
        {XAtLeftEdgeOf(12), 12},          // a cell begins at its left edge
        {XAtLeftEdgeOf(12) + 0.01f, 11},  // a hair short of it, the marker is still on the one before
        {XAtLeftEdgeOf(12) - CellPitch + 0.01f, 12},
        {XAtLeftEdgeOf(StripLayout::CellCount + 5), StripLayout::CellCount - 1},  // past the end: the last cell
        {XAtLeftEdgeOf(-3), 0},                                                   // before the start: the first
    };
    for (const Case& c : cases) EXPECT_EQ(StripMarker::CellUnderMarker(c.stripX), c.cell) << c.stripX;
}

TEST(StripMarkerTest, ACellsCentreIsHalfAPitchPastItsLeftEdge) {
    EXPECT_FLOAT_EQ(StripMarker::CellCentreX(-100, 0), -100 + CellPitch / 2);
    EXPECT_FLOAT_EQ(StripMarker::CellCentreX(-100, 3), -100 + 3.5f * CellPitch);
}

}  // namespace
