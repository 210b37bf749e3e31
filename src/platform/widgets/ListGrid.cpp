#include "platform/widgets/ListGrid.h"

#include <algorithm>
#include <cmath>

namespace platform {

namespace {

double CellHeight(const ListGrid& grid) { return std::max(1.0, static_cast<double>(grid.cellSize.y)); }

double Gap(float spacing) { return std::max(0.0, static_cast<double>(spacing)); }

}  // namespace

ListGrid ListGrid::CentredIn(float width) const {
    ListGrid fitted = *this;
    const float room = width - padding.left - padding.right;
    const double gap = Gap(spacing.x);
    const double pitch = std::max(1.0, static_cast<double>(cellSize.x)) + gap;
    const int fitting = static_cast<int>(std::floor((room + gap) / pitch));
    fitted.columns = std::clamp(fitting, 1, Columns());
    const double used = fitted.columns * pitch - gap;
    fitted.padding.left += static_cast<float>(std::max(0.0, (room - used) / 2));
    return fitted;
}

double ListGrid::RowPitch() const { return CellHeight(*this) + Gap(spacing.y); }

int64_t ListGrid::RowCount(int totalCount) const {
    if (totalCount <= 0) return 0;
    // Rounds up so a part-filled last row counts: 10 entries in 3 columns give 12 / 3 = 4.
    // Widening first keeps the sum from overflowing int.
    return (static_cast<int64_t>(totalCount) + Columns() - 1) / Columns();
}

double ListGrid::ContentHeight(int totalCount) const {
    const int64_t rows = RowCount(totalCount);
    // The last row has no gap below it.
    const double cells = rows == 0 ? 0.0 : static_cast<double>(rows) * RowPitch() - Gap(spacing.y);
    return padding.top + cells + padding.bottom;
}

double ListGrid::RowTop(int64_t row) const { return static_cast<double>(row) * RowPitch(); }

// Rows that only touch an edge of the view are left out. With cells 100 high, pitch 110, no
// padding, scroll 100 and a viewport of 220, first is floor(0) + 1 = 1 and last is ceil(2.9) - 1 =
// 2.
IndexRange ListGrid::VisibleRange(double scroll, double viewportHeight, int totalCount) const {
    const int64_t rows = RowCount(totalCount);
    if (rows == 0 || !(viewportHeight > 0)) return {};
    const double pitch = RowPitch();
    // Row r spans [top + r*pitch, top + r*pitch + cell height] below the content's top edge.
    const double first = std::floor((scroll - padding.top - CellHeight(*this)) / pitch) + 1;
    const double last = std::ceil((scroll + viewportHeight - padding.top) / pitch) - 1;
    const double firstRow = std::max(0.0, first);
    const double lastRow = std::min(static_cast<double>(rows - 1), last);
    if (lastRow < firstRow) return {};
    const int64_t columnCount = Columns();
    const int64_t firstIndex = static_cast<int64_t>(firstRow) * columnCount;
    const int64_t lastIndex = std::min<int64_t>(totalCount - 1, (static_cast<int64_t>(lastRow) + 1) * columnCount - 1);
    return {static_cast<int>(firstIndex), static_cast<int>(lastIndex)};
}

glm::dvec2 ListGrid::CellTopLeft(int index) const {
    const int column = index % Columns();
    const int64_t row = index / Columns();
    const double x = padding.left + column * (static_cast<double>(cellSize.x) + Gap(spacing.x));
    return {x, padding.top + RowTop(row)};
}

}  // namespace platform
