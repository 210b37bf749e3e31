#pragma once
// The geometry of a vertically scrolling grid of equal cells: rows of `columns` cells from the top
// left, spacing between cells, padding around them. Everything is computed from an index or a scroll
// position in constant time, so a list of a million entries costs what one of a hundred does.
#include <cstdint>

#include <glm/vec2.hpp>

namespace platform {

struct GridPadding {
    float left = 0, right = 0, top = 0, bottom = 0;
    bool operator==(const GridPadding&) const = default;
};

// A closed range of indices; empty when last < first.
struct IndexRange {
    int first = 0;
    int last = -1;
    bool IsEmpty() const { return last < first; }
    bool Contains(int index) const { return index >= first && index <= last; }
    int Count() const { return IsEmpty() ? 0 : last - first + 1; }
    bool operator==(const IndexRange&) const = default;
};

struct ListGrid {
    int columns = 1;
    glm::vec2 cellSize{100, 100};
    glm::vec2 spacing{0, 0};
    GridPadding padding;

    // Guarded values: at least one column, cells at least one unit tall, no negative spacing.
    int Columns() const { return columns < 1 ? 1 : columns; }
    double RowPitch() const;
    int64_t RowCount(int totalCount) const;
    double ContentHeight(int totalCount) const;
    // The scroll position at which `row` is at the top of the view, before clamping.
    double RowTop(int64_t row) const;
    // The entries whose cells overlap the band [scroll, scroll + viewportHeight] below the content's top.
    IndexRange VisibleRange(double scroll, double viewportHeight, int totalCount) const;
    // The cell's top-left corner: x from the content's left edge, y downward from its top edge.
    glm::dvec2 CellTopLeft(int index) const;
    // This grid in a content `width` wide: at most `columns` columns, as many as fit between the
    // side paddings (at least one), centred there.
    ListGrid CentredIn(float width) const;
    bool operator==(const ListGrid&) const = default;
};

}  // namespace platform
