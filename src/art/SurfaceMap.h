#pragma once
// The front surface of a model seen from +z, sampled on a square grid over its x/y bounds: for each
// cell the nearest surface's z and region, and whether it lies on a level cap. Answers, in constant
// time, whether a flat thing laid on the surface at a cell covers only the model and nothing
// standing above that cell's level. Places sticker slots, the charm's hook and the StatTrack counter.
#include <vector>

#include <glm/vec2.hpp>

#include "art/WeaponMesh.h"

namespace art {

class SurfaceMap {
public:
    struct Cell {
        float z = 0;
        int region = -1;  // -1: nothing of the model in front of this cell
        int level = -1;   // index of the cap height this cell lies on; -1 on a slope or off the model
    };

    // How far below a level the surface under a flat thing may fall: chamfers and the next part back.
    static constexpr float allowedDrop = 0.008f;

    SurfaceMap(const Mesh& mesh, float cellSize);

    int Columns() const { return columns; }
    int Rows() const { return rows; }
    float CellSize() const { return cellSize; }
    // Out-of-grid cells read as empty.
    const Cell& At(int column, int row) const;
    glm::vec2 CentreOf(int column, int row) const;
    // The cell under a model-space point; the empty cell outside the grid.
    const Cell& CellAt(glm::vec2 point) const;

    // Whether every cell whose centre lies within `halfSize` of `centre` shows the model.
    bool Covers(glm::vec2 centre, glm::vec2 halfSize) const;
    // Whether, besides, the centre lies on a level cap and no cell there stands above it or falls more
    // than allowedDrop below it.
    bool Fits(glm::vec2 centre, glm::vec2 halfSize) const;
    // The highest surface z among those cells, for something that must clear all of them.
    float HighestZ(glm::vec2 centre, glm::vec2 halfSize) const;

private:
    // Counts of cells failing a test, summed from the grid's corner: any box's count in four reads.
    struct Table {
        std::vector<int> sums;
    };
    struct Window {
        int c0, r0, c1, r1;
        bool inside;
    };

    void Rasterize(const Mesh& mesh);
    void FindLevels();
    template <class F>
    Table Tabulate(F&& fails) const;
    Window WindowOf(glm::vec2 centre, glm::vec2 halfSize) const;
    int Failures(const Table& table, const Window& window) const;

    float cellSize;
    glm::vec2 origin{};
    int columns = 0, rows = 0;
    std::vector<Cell> cells;
    Table uncovered;
    std::vector<Table> misfits;  // per level
};

}  // namespace art
