#include "art/SurfaceMap.h"

#include <algorithm>
#include <cmath>

#include <glm/common.hpp>
#include <glm/geometric.hpp>

namespace art {

namespace {

// Caps of one part share one z exactly; neighbouring parts stand a whole part step apart.
constexpr float levelTolerance = 1e-4f;

float Cross(glm::vec2 a, glm::vec2 b) { return a.x * b.y - a.y * b.x; }

const SurfaceMap::Cell emptyCell{};

}  // namespace

SurfaceMap::SurfaceMap(const Mesh& mesh, float cellSize) : cellSize(std::max(cellSize, 1e-4f)) {
    origin = glm::vec2(mesh.boundsMin);
    const glm::vec2 size = glm::vec2(mesh.boundsMax) - origin;
    // `this->` is needed because the parameter hides the member, and only the member has the lower
    // limit applied.
    columns = std::clamp(static_cast<int>(std::ceil(size.x / this->cellSize)) + 1, 1, 4096);
    rows = std::clamp(static_cast<int>(std::ceil(size.y / this->cellSize)) + 1, 1, 4096);
    cells.assign(static_cast<size_t>(columns) * rows, Cell{});
    Rasterize(mesh);
    FindLevels();
}

const SurfaceMap::Cell& SurfaceMap::At(int column, int row) const {
    if (column < 0 || row < 0 || column >= columns || row >= rows) return emptyCell;
    return cells[static_cast<size_t>(row) * columns + column];
}

glm::vec2 SurfaceMap::CentreOf(int column, int row) const {
    return origin + (glm::vec2(column, row) + 0.5f) * cellSize;
}

const SurfaceMap::Cell& SurfaceMap::CellAt(glm::vec2 point) const {
    const glm::vec2 at = glm::floor((point - origin) / cellSize);
    if (at.x < 0 || at.y < 0 || at.x >= static_cast<float>(columns) || at.y >= static_cast<float>(rows))
        return emptyCell;
    return At(static_cast<int>(at.x), static_cast<int>(at.y));
}

// Each front-facing triangle marks the cells whose centres it covers; the nearest one to the viewer wins.
void SurfaceMap::Rasterize(const Mesh& mesh) {
    for (size_t t = 0; t + 2 < mesh.indices.size(); t += 3) {
        const MeshVertex &va = mesh.vertices.at(mesh.indices[t]), &vb = mesh.vertices.at(mesh.indices[t + 1]),
                         &vc = mesh.vertices.at(mesh.indices[t + 2]);
        const glm::vec3 a = va.position, b = vb.position, c = vc.position;
        const glm::vec3 normal = glm::cross(b - a, c - a);
        const float area = Cross(glm::vec2(b - a), glm::vec2(c - a));
        if (normal.z <= 0 || area <= 1e-12f) continue;
        const bool flat = normal.z / glm::length(normal) > 0.9999f;
        const glm::vec2 lo = glm::min(glm::min(glm::vec2(a), glm::vec2(b)), glm::vec2(c)) - origin;
        const glm::vec2 hi = glm::max(glm::max(glm::vec2(a), glm::vec2(b)), glm::vec2(c)) - origin;
        const int c0 = std::max(0, static_cast<int>(std::floor(lo.x / cellSize))),
                  c1 = std::min(columns - 1, static_cast<int>(hi.x / cellSize));
        const int r0 = std::max(0, static_cast<int>(std::floor(lo.y / cellSize))),
                  r1 = std::min(rows - 1, static_cast<int>(hi.y / cellSize));
        // Plain floats in the loop over cells: it runs for every cell a cap covers.
        const float ex = b.x - a.x, ey = b.y - a.y, fx = c.x - a.x, fy = c.y - a.y;
        for (int row = r0; row <= r1; ++row)
            for (int column = c0; column <= c1; ++column) {
                const float px = origin.x + (static_cast<float>(column) + 0.5f) * cellSize - a.x;
                const float py = origin.y + (static_cast<float>(row) + 0.5f) * cellSize - a.y;
                const float s = (px * fy - py * fx) / area, u = (ex * py - ey * px) / area;
                if (s < -1e-5f || u < -1e-5f || s + u > 1 + 1e-5f) continue;
                const float z = a.z + s * (b.z - a.z) + u * (c.z - a.z);
                Cell& cell = cells[static_cast<size_t>(row) * columns + column];
                if (cell.region >= 0 && z <= cell.z) continue;
                cell.z = z;
                cell.region = va.region;
                cell.level = flat ? 0 : -1;
            }
    }
}

void SurfaceMap::FindLevels() {
    std::vector<float> levels;
    for (const Cell& cell : cells) {
        if (cell.level < 0) continue;
        const bool known =
            std::any_of(levels.begin(), levels.end(), [&](float z) { return std::abs(z - cell.z) <= levelTolerance; });
        if (!known) levels.push_back(cell.z);
    }
    std::sort(levels.begin(), levels.end());
    for (Cell& cell : cells) {
        if (cell.level < 0) continue;
        const auto at = std::lower_bound(levels.begin(), levels.end(), cell.z - levelTolerance);
        cell.level = static_cast<int>(at - levels.begin());
    }
    uncovered = Tabulate([](const Cell& cell) { return cell.region < 0; });
    for (float level : levels)
        misfits.push_back(Tabulate([level](const Cell& cell) {
            return cell.region < 0 || cell.z > level + levelTolerance || cell.z < level - allowedDrop;
        }));
}

template <class F>
SurfaceMap::Table SurfaceMap::Tabulate(F&& fails) const {
    const size_t stride = static_cast<size_t>(columns) + 1;
    Table table{std::vector<int>(stride * (static_cast<size_t>(rows) + 1), 0)};
    int* sums = table.sums.data();
    for (size_t row = 0; row < static_cast<size_t>(rows); ++row) {
        int rowSum = 0;
        for (size_t column = 0; column < static_cast<size_t>(columns); ++column) {
            rowSum += fails(cells[row * static_cast<size_t>(columns) + column]) ? 1 : 0;
            // Each entry counts the failing cells above and to the left of it. The extra first row
            // and column stay zero, so windows at the grid's edge need no special case.
            sums[(row + 1) * stride + column + 1] = sums[row * stride + column + 1] + rowSum;
        }
    }
    return table;
}

// The cells whose centres lie in the box; a box reaching past the grid is not inside.
SurfaceMap::Window SurfaceMap::WindowOf(glm::vec2 centre, glm::vec2 halfSize) const {
    const glm::vec2 lo = (centre - halfSize - origin) / cellSize - 0.5f,
                    hi = (centre + halfSize - origin) / cellSize - 0.5f;
    const Window w{static_cast<int>(std::ceil(lo.x)), static_cast<int>(std::ceil(lo.y)),
                   static_cast<int>(std::floor(hi.x)), static_cast<int>(std::floor(hi.y)), true};
    return {w.c0, w.r0, w.c1, w.r1, w.c0 >= 0 && w.r0 >= 0 && w.c1 < columns && w.r1 < rows};
}

int SurfaceMap::Failures(const Table& table, const Window& w) const {
    if (w.c1 < w.c0 || w.r1 < w.r0) return 0;
    const auto sum = [&](int column, int row) { return table.sums[static_cast<size_t>(row) * (columns + 1) + column]; };
    // Takes the sum up to the far corner, removes the strips left and above, and adds back the
    // corner removed twice.
    return sum(w.c1 + 1, w.r1 + 1) - sum(w.c0, w.r1 + 1) - sum(w.c1 + 1, w.r0) + sum(w.c0, w.r0);
}

bool SurfaceMap::Covers(glm::vec2 centre, glm::vec2 halfSize) const {
    const Window window = WindowOf(centre, halfSize);
    // `inside` must be tested first, because Failures indexes the table without bounds checks.
    return window.inside && Failures(uncovered, window) == 0;
}

bool SurfaceMap::Fits(glm::vec2 centre, glm::vec2 halfSize) const {
    const Window window = WindowOf(centre, halfSize);
    const int level = CellAt(centre).level;
    // A sloped or uncovered centre has a negative level and must be rejected before it is used as
    // an index.
    return window.inside && level >= 0 && Failures(misfits[static_cast<size_t>(level)], window) == 0;
}

float SurfaceMap::HighestZ(glm::vec2 centre, glm::vec2 halfSize) const {
    const Window w = WindowOf(centre, halfSize);
    // This value comes back unchanged when the box holds no covered cell. Boxes may reach past the
    // grid here, since At handles cells outside it.
    float highest = -1e9f;
    for (int row = w.r0; row <= w.r1; ++row)
        for (int column = w.c0; column <= w.c1; ++column)
            if (const Cell& cell = At(column, row); cell.region >= 0) highest = std::max(highest, cell.z);
    return highest;
}

}  // namespace art
