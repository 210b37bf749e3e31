#include "art/Noise.h"

#include <array>
#include <cmath>

namespace art {

namespace {

constexpr int tableSize = 256;

const std::array<float, tableSize * tableSize>& LatticeTable() {
    static const std::array<float, tableSize* tableSize> table = [] {
        std::array<float, tableSize * tableSize> values{};
        for (int y = 0; y < tableSize; ++y)
            for (int x = 0; x < tableSize; ++x)
                values[static_cast<size_t>(y) * tableSize + x] = Noise::Hash(x, y, 0x5EEDu);
        return values;
    }();
    return table;
}

}  // namespace

float Noise::Smooth(float x, float y, uint32_t seed) {
    const auto& table = LatticeTable();
    // The seed picks where in the table to read; the table repeats every 256 lattice cells.
    x += static_cast<float>((seed * 0x9E3779B9u) >> 24);
    // Both shifts are whole numbers from 0 to 255, so the lattice stays aligned; seed 1 moves x by
    // 158 and y by 173.
    y += static_cast<float>((seed * 0x85EBCA6Bu + 0x27d4eb2fu) >> 24);
    const float fx = std::floor(x), fy = std::floor(y);
    // The mask needs a power-of-two table size and also wraps negatives: cell -1 reads column 255,
    // and its right-hand neighbour column 0.
    const int ix = static_cast<int>(fx) & (tableSize - 1), iy = static_cast<int>(fy) & (tableSize - 1);
    const int jx = (ix + 1) & (tableSize - 1), jy = (iy + 1) & (tableSize - 1);
    float tx = x - fx, ty = y - fy;
    // Flattens the slope at cell borders so no creases show there; 0.25 becomes about 0.156.
    tx = tx * tx * (3 - 2 * tx);
    ty = ty * ty * (3 - 2 * ty);
    const float a = table[iy * tableSize + ix], b = table[iy * tableSize + jx];
    const float c = table[jy * tableSize + ix], d = table[jy * tableSize + jx];
    const float top = a + (b - a) * tx;
    return top + (c + (d - c) * tx - top) * ty;
}

float Noise::Fractal(float x, float y, uint32_t seed, int octaves, int period) {
    float sum = 0, weight = 0, amplitude = 1, frequency = 1;
    for (int i = 0; i < octaves; ++i) {
        const uint32_t octaveSeed = seed + 101u * i;
        // The period doubles with the frequency, so the octaves repeat over the same distance:
        // period 4 gives 4, 8, 16 cells.
        sum += amplitude * (period > 0 ? Value(x * frequency, y * frequency, octaveSeed, period << i)
                                       : Smooth(x * frequency, y * frequency, octaveSeed));
        weight += amplitude;
        amplitude *= 0.5f;
        frequency *= 2;
    }
    return weight > 0 ? sum / weight : 0;
}

Noise::Cell Noise::Cellular(float x, float y, uint32_t seed, int period) {
    const int ix = static_cast<int>(std::floor(x)), iy = static_cast<int>(std::floor(y));
    Cell cell{9, 9, 0};
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx) {
            const int cx = WrapCell(ix + dx, period), cy = WrapCell(iy + dy, period);
            // The offset is hashed from the wrapped cell but added to the unwrapped one, so a
            // point across the seam keeps its true distance.
            const float px = static_cast<float>(ix + dx) + Hash(cx, cy, seed);
            const float py = static_cast<float>(iy + dy) + Hash(cx, cy, seed ^ 0x5bd1e995u);
            const float distance = std::hypot(px - x, py - y);
            if (distance < cell.nearest) {
                cell.second = cell.nearest;
                cell.nearest = distance;
                cell.id = Hash(cx, cy, seed ^ 0x1b873593u);
            } else if (distance < cell.second) {
                cell.second = distance;
            }
        }
    return cell;
}

}  // namespace art
