#include "art/ModelLayout.h"

#include <algorithm>
#include <cmath>
#include <mutex>
#include <optional>
#include <vector>

#include <glm/geometric.hpp>

#include "art/FlatMeshes.h"
#include "art/SurfaceMap.h"
#include "art/WeaponMesh.h"
#include "platform/core/Log.h"

namespace art {

namespace {

using Type = mainDBTypes::Type;
using Regions = std::vector<Region>;

constexpr float cellSize = 0.005f;
// Keeps slots and the counter off the very edge of the face they sit on.
constexpr float edgeMargin = 0.006f;
constexpr float slotGap = 0.01f;
// The counter is wider than any sticker: a slim receiver only just holds it.
constexpr float counterMargin = 0.002f;
constexpr float largestSticker = 0.10f, largestSmallSticker = 0.06f, smallestSticker = 0.02f, stickerStep = 0.005f;
constexpr float stickerLift = 0.002f, charmLift = 0.01f, statTrackLift = StatTrackSize.z / 2 + 0.001f;

struct Spot {
    glm::vec2 at{};
    float z = 0;
};

bool InRegions(int region, const Regions& regions) {
    return regions.empty() || std::find(regions.begin(), regions.end(), static_cast<Region>(region)) != regions.end();
}

// Level cells a square sticker of `size` fits around; every other cell is enough to choose from and
// keeps the search quick.
std::vector<Spot> SlotSpots(const SurfaceMap& map, float size, const Regions& regions) {
    std::vector<Spot> spots;
    const glm::vec2 halfSize(size / 2 + edgeMargin);
    for (int row = 0; row < map.Rows(); row += 2)
        for (int column = 0; column < map.Columns(); column += 2) {
            const SurfaceMap::Cell& cell = map.At(column, row);
            if (cell.level < 0 || !InRegions(cell.region, regions)) continue;
            const glm::vec2 at = map.CentreOf(column, row);
            if (map.Fits(at, halfSize)) spots.push_back({at, cell.z});
        }
    return spots;
}

bool Overlaps(const Spot& a, const Spot& b, float size) {
    const glm::vec2 d = glm::abs(a.at - b.at);
    return std::max(d.x, d.y) < size + slotGap;
}

// The spot nearest the middle of them all first, then each time the spot farthest from those taken
// that overlaps none of them: slots spread along the model instead of crowding one part.
std::optional<std::array<Spot, 4>> SpreadSlots(const std::vector<Spot>& spots, float size) {
    if (spots.empty()) return std::nullopt;
    glm::vec2 middle{};
    for (const Spot& spot : spots) middle += spot.at / static_cast<float>(spots.size());
    std::vector<Spot> taken{*std::min_element(spots.begin(), spots.end(), [&](const Spot& a, const Spot& b) {
        return glm::distance(a.at, middle) < glm::distance(b.at, middle);
    })};
    while (taken.size() < 4) {
        const Spot* best = nullptr;
        float bestDistance = -1;
        for (const Spot& spot : spots) {
            float nearest = 1e9f;
            bool clear = true;
            for (const Spot& other : taken) {
                clear = clear && !Overlaps(spot, other, size);
                nearest = std::min(nearest, glm::distance(spot.at, other.at));
            }
            if (clear && nearest > bestDistance) best = &spot, bestDistance = nearest;
        }
        if (!best) return std::nullopt;
        taken.push_back(*best);
    }
    return std::array<Spot, 4>{taken[0], taken[1], taken[2], taken[3]};
}

// Every model is shown about one unit long, so a pistol or a knife is seen larger than a rifle: the
// same sticker would look oversized on it.
float LargestSticker(Type type) {
    const ShapeFamily family = FamilyOf(type);
    return family == ShapeFamily::Knife || family == ShapeFamily::Pistol ? largestSmallSticker : largestSticker;
}

// Stickers go on the receiver, frame and stock where a model has them, else anywhere level; the
// largest size at which four fit.
void PlaceStickers(const SurfaceMap& map, Type type, ModelLayout& layout) {
    for (const Regions& regions : {Regions{Region::Body, Region::Frame, Region::Stock}, Regions{}})
        for (float size = LargestSticker(type); size >= smallestSticker - 1e-6f; size -= stickerStep) {
            const std::optional<std::array<Spot, 4>> slots = SpreadSlots(SlotSpots(map, size, regions), size);
            if (!slots) continue;
            for (size_t i = 0; i < 4; ++i) {
                layout.stickerPositions[i] = {(*slots)[i].at, (*slots)[i].z + stickerLift};
                layout.stickerScales[i] = {size, size, 1};
            }
            return;
        }
    platform::Log::Warning("Model layout: no room for four sticker slots");
    layout.stickerScales.fill({smallestSticker, smallestSticker, 1});
}

struct RegionCells {
    int region = -1;
    std::vector<glm::ivec2> cells;
};

// The cells of the first listed region the model shows; all of its cells when it shows none of them.
RegionCells FirstRegion(const SurfaceMap& map, const Regions& preferred) {
    for (size_t r = 0; r <= preferred.size(); ++r) {
        RegionCells found{r < preferred.size() ? static_cast<int>(preferred[r]) : -1, {}};
        for (int row = 0; row < map.Rows(); ++row)
            for (int column = 0; column < map.Columns(); ++column) {
                const int region = map.At(column, row).region;
                if (region >= 0 && (found.region < 0 || region == found.region)) found.cells.push_back({column, row});
            }
        if (!found.cells.empty()) return found;
    }
    return {};
}

// The lowest cell of each column of a region; -1 where the region has none.
std::vector<int> LowestRows(const SurfaceMap& map, const RegionCells& cells) {
    std::vector<int> lowest(static_cast<size_t>(map.Columns()), -1);
    for (glm::ivec2 cell : cells.cells) {
        int& row = lowest[static_cast<size_t>(cell.x)];
        row = row < 0 ? cell.y : std::min(row, cell.y);
    }
    return lowest;
}

// In the rear half of the region, the column nearest a third of the way from its rear whose lowest
// cell has nothing of the model just below it (a grip or a magazine would be in the way).
std::optional<glm::ivec2> HangingPoint(const SurfaceMap& map, const RegionCells& region) {
    const std::vector<int> lowest = LowestRows(map, region);
    int first = map.Columns(), last = -1;
    for (glm::ivec2 cell : region.cells) first = std::min(first, cell.x), last = std::max(last, cell.x);
    const int target = first + (last - first) * 3 / 10, clearance = static_cast<int>(std::ceil(0.03f / map.CellSize()));
    std::optional<glm::ivec2> best;
    for (int column = first; column <= (first + last) / 2; ++column) {
        const int row = lowest[static_cast<size_t>(column)];
        if (row < 0 || (best && std::abs(column - target) >= std::abs(best->x - target))) continue;
        bool free = true;
        for (int below = 1; below <= clearance && free; ++below) free = map.At(column, row - below).region < 0;
        if (free) best = glm::ivec2(column, row);
    }
    return best;
}

// Under the receiver towards its rear, where a charm's ring can hang free; failing that under the
// frame, the handle or the stock; failing all, a third of the way along the body's lower edge.
glm::vec3 CharmPoint(const SurfaceMap& map) {
    const Regions preferred{Region::Body, Region::Frame, Region::Handle, Region::Stock};
    std::optional<glm::ivec2> at;
    for (size_t r = 0; r < preferred.size() && !at; ++r) {
        const RegionCells region = FirstRegion(map, {preferred[r]});
        if (region.region == static_cast<int>(preferred[r])) at = HangingPoint(map, region);
    }
    if (!at) {
        const RegionCells body = FirstRegion(map, preferred);
        if (body.cells.empty()) return {0, 0, charmLift};
        const std::vector<int> lowest = LowestRows(map, body);
        int first = map.Columns(), last = -1;
        for (glm::ivec2 cell : body.cells) first = std::min(first, cell.x), last = std::max(last, cell.x);
        int column = first + (last - first) * 3 / 10;
        while (lowest[static_cast<size_t>(column)] < 0) ++column;
        at = glm::ivec2(column, lowest[static_cast<size_t>(column)]);
    }
    return {map.CentreOf(at->x, at->y), map.At(at->x, at->y).z + charmLift};
}

glm::vec2 MeanOf(const SurfaceMap& map, const std::vector<glm::ivec2>& cells) {
    glm::vec2 sum{};
    for (glm::ivec2 cell : cells) sum += map.CentreOf(cell.x, cell.y);
    return cells.empty() ? sum : sum / static_cast<float>(cells.size());
}

// Guns: on the receiver just above the grip. Knives: on the blade next to the guard.
glm::vec2 StatTrackTarget(const SurfaceMap& map, Type type, glm::vec2 halfSize) {
    const WeaponShape& shape = ShapeOf(type);
    if (mainDBTypes::IsGun(type) && shape.HasRegion(Region::Grip)) {
        const RegionCells grip = FirstRegion(map, {Region::Grip});
        float top = -1e9f;
        for (glm::ivec2 cell : grip.cells) top = std::max(top, map.CentreOf(cell.x, cell.y).y);
        return {MeanOf(map, grip.cells).x, top + halfSize.y + map.CellSize()};
    }
    if (mainDBTypes::IsKnifeClass(type) && shape.HasRegion(Region::Blade)) {
        const RegionCells blade = FirstRegion(map, {Region::Blade});
        int first = map.Columns();
        for (glm::ivec2 cell : blade.cells) first = std::min(first, cell.x);
        const float x = map.CentreOf(first, 0).x + halfSize.x + 0.02f;
        std::vector<glm::ivec2> near;
        for (glm::ivec2 cell : blade.cells)
            if (std::abs(map.CentreOf(cell.x, 0).x - x) < 0.02f) near.push_back(cell);
        return {x, MeanOf(map, near.empty() ? blade.cells : near).y};
    }
    return MeanOf(map, FirstRegion(map, {}).cells);
}

// The nearest place to the target where the whole counter lies flat on the face; failing that, where it
// lies on the model floating least above the surface under its middle; failing that (a model too slim
// for it), at the target, clear of everything under it.
glm::vec3 StatTrackPoint(const SurfaceMap& map, Type type) {
    const glm::vec2 halfSize = glm::vec2(StatTrackSize) / 2.0f + counterMargin;
    const glm::vec2 target = StatTrackTarget(map, type, halfSize);
    std::optional<glm::vec2> flat, covered;
    float flatDistance = 1e9f, coveredFloat = 1e9f, coveredDistance = 1e9f;
    for (int row = 0; row < map.Rows(); row += 2)
        for (int column = 0; column < map.Columns(); column += 2) {
            const glm::vec2 at = map.CentreOf(column, row);
            const float distance = glm::distance(at, target);
            if (!map.Covers(at, halfSize)) continue;
            if (map.Fits(at, halfSize)) {
                if (distance < flatDistance) flat = at, flatDistance = distance;
                continue;
            }
            if (flat) continue;
            const float floating = map.HighestZ(at, halfSize) - map.CellAt(at).z;
            if (floating < coveredFloat - 1e-4f || (floating < coveredFloat + 1e-4f && distance < coveredDistance))
                covered = at, coveredFloat = floating, coveredDistance = distance;
        }
    const glm::vec2 at = flat.value_or(covered.value_or(target));
    return {at, map.HighestZ(at, halfSize) + statTrackLift};
}

// The barrel's foremost column seen from the front, at the middle of the cells it shows there, then on
// along that line to the model's front: a slide or a muzzle device may cover the barrel's end, and the
// shot leaves from the front of what covers it. Without a barrel, the handguard, the body or the
// blade stands in for it.
glm::vec3 MuzzlePoint(const SurfaceMap& map) {
    const RegionCells front = FirstRegion(map, {Region::Barrel, Region::Handguard, Region::Body, Region::Blade});
    if (front.cells.empty()) return {};
    int last = -1;
    for (glm::ivec2 cell : front.cells) last = std::max(last, cell.x);
    std::vector<glm::ivec2> end;
    for (glm::ivec2 cell : front.cells)
        if (cell.x == last) end.push_back(cell);
    glm::vec2 muzzle = MeanOf(map, end);
    const glm::vec2 step(map.CellSize(), 0);
    while (map.CellAt(muzzle + step).region >= 0) muzzle += step;
    return {muzzle.x + map.CellSize() / 2, muzzle.y, 0};
}

ModelLayout Compute(Type type) {
    const SurfaceMap map(ExtrudeWeapon(type), cellSize);
    ModelLayout layout;
    PlaceStickers(map, type, layout);
    layout.charmPosition = CharmPoint(map);
    layout.statTrackPosition = StatTrackPoint(map, type);
    layout.muzzlePosition = MuzzlePoint(map);
    return layout;
}

}  // namespace

const ModelLayout& ModelLayoutOf(Type type) {
    static std::mutex guard;
    static std::array<std::optional<ModelLayout>, mainDBTypes::TypeCount> layouts;
    const int index = static_cast<int>(type);
    const Type known = index >= 0 && index < mainDBTypes::TypeCount ? type : Type::AKR;
    const std::lock_guard lock(guard);
    std::optional<ModelLayout>& layout = layouts[static_cast<size_t>(known)];
    if (!layout) layout = Compute(known);
    return *layout;
}

}  // namespace art
