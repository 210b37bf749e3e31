#pragma once
// Our own value noise for art: plain, fractal and cellular, deterministic per seed, and periodic on
// request so textures tile without a seam.
#include <cmath>
#include <cstdint>

namespace art {

class Noise {
public:
    // A hash of a lattice point to [0, 1).
    static float Hash(int x, int y, uint32_t seed) {
        uint32_t h =
            static_cast<uint32_t>(x) * 0x8DA6B343u ^ static_cast<uint32_t>(y) * 0xD8163841u ^ seed * 0xCB1AB31Fu;
        h ^= h >> 15;
        h *= 0x2C1B3C6Du;
        h ^= h >> 12;
        h *= 0x297A2D39u;
        h ^= h >> 15;
        return static_cast<float>(h >> 8) * (1.0f / 16777216.0f);
    }
    // Smooth value noise in [0, 1); with period > 0 the lattice wraps every `period` cells.
    // Inline: the painters call it several times for every pixel.
    static float Value(float x, float y, uint32_t seed, int period = 0) {
        const float fx = std::floor(x), fy = std::floor(y);
        const int ix = static_cast<int>(fx), iy = static_cast<int>(fy);
        float tx = x - fx, ty = y - fy;
        tx = tx * tx * (3 - 2 * tx);
        ty = ty * ty * (3 - 2 * ty);
        const int x0 = WrapCell(ix, period), x1 = WrapCell(ix + 1, period);
        const int y0 = WrapCell(iy, period), y1 = WrapCell(iy + 1, period);
        const float a = Hash(x0, y0, seed), b = Hash(x1, y0, seed), c = Hash(x0, y1, seed), d = Hash(x1, y1, seed);
        const float top = a + (b - a) * tx;
        return top + (c + (d - c) * tx - top) * ty;
    }
    // Value noise like Value(x, y, seed) without a period, read from a table of lattice hashes: a
    // few times faster, for the per-pixel grain, streaks and the non-tiling patterns.
    static float Smooth(float x, float y, uint32_t seed);
    // Octaves of value noise, each twice as fine and half as strong; period as for Value (doubled per octave).
    static float Fractal(float x, float y, uint32_t seed, int octaves, int period = 0);
    // Distance to the nearest and second-nearest random point of a jittered grid (in cells), and
    // the nearest point's own hash.
    struct Cell {
        float nearest = 0;
        float second = 0;
        float id = 0;
    };
    static Cell Cellular(float x, float y, uint32_t seed, int period = 0);

private:
    static int WrapCell(int i, int period) {
        if (period <= 0) return i;
        const int m = i % period;
        return m < 0 ? m + period : m;
    }
};

}  // namespace art
