// Families drawn with shapes: faceted geometry, hand-drawn marks, paint splatter, a hex grid.
#include <cmath>
#include <numbers>

#include "art/Noise.h"
#include "art/Rng.h"
#include "art/SkinStyle.h"
#include "art/StyleMath.h"

namespace art {

namespace {

constexpr float sqrt3 = 1.7320508f;

// Turns a hash from 0 to 1 into a palette entry, passing over the first `skip`. With five colours,
// skip 2 and hash 0.5, the count is 3 and the result is entry 3. The min keeps a hash of exactly 1
// in range.
Rgba PaletteHash(const Palette& palette, float hash, int skip = 0) {
    const int count = std::max(1, static_cast<int>(palette.Size()) - skip);
    return palette[skip + std::min(count - 1, static_cast<int>(hash * count))];
}

// Fills local-unit polygons through the map back to texture pixels.
void FillLocal(Canvas& canvas, const StyleContext& c, const std::vector<Polygon>& shapes, const Rgba& colour) {
    // Each call allocates a mask the size of the canvas, so shapes of one colour are best passed
    // together, as PaintSplatter does with a splat and its drops.
    const Affine toPixels = c.toLocal.Inverse();
    std::vector<Polygon> contours;
    for (const Polygon& shape : shapes) contours.push_back(Transformed(shape, toPixels));
    Mask mask(canvas.Width(), canvas.Height());
    mask.Fill(contours);
    canvas.Fill(mask, colour);
}

// A stroke whose width and path wobble a little, as a brush or marker leaves it.
Polygon HandStroke(Rng& rng, Point from, Point to, float width) {
    std::vector<Point> line;
    // Deliberately not normalised: it is as long as the stroke, so sway is a fraction of that
    // length. A bend of 0.25 bows the middle by a quarter of the stroke, while the sine is zero at
    // both ends and leaves only the small jitter there.
    const Point normal{-(to.y - from.y), to.x - from.x};
    const float bend = rng.Uniform(-0.25f, 0.25f);
    const int steps = 10;
    for (int i = 0; i <= steps; ++i) {
        const float t = static_cast<float>(i) / steps;
        const float sway = bend * std::sin(t * std::numbers::pi_v<float>) + rng.Uniform(-0.02f, 0.02f);
        line.push_back(from + (to - from) * t + normal * sway);
    }
    return ThickLine(line, width * rng.Uniform(0.8f, 1.2f));
}

Polygon Blob(Rng& rng, Point centre, float radius, int spikes) {
    Polygon out;
    const int steps = 40;
    const float phase = rng.Uniform(0, 6.28f);
    for (int i = 0; i < steps; ++i) {
        const float angle = 2 * std::numbers::pi_v<float> * i / steps;
        // The ripple and jitter keep the radius between 0.74 and 1.26 times the one asked for.
        // `spikes` must be whole for the ripple to close smoothly at the full turn.
        const float r = radius * (1 + 0.18f * std::sin(spikes * angle + phase) + rng.Uniform(-0.08f, 0.08f));
        out.push_back({centre.x + r * std::cos(angle), centre.y + r * std::sin(angle)});
    }
    return out;
}

// A positive spill lets marks start outside the outline's box, so some are cut by its edge instead
// of all sitting neatly within.
Point RandomPoint(Rng& rng, const StyleContext& c, float spill) {
    return {rng.Uniform(-spill, c.extent.x + spill), rng.Uniform(-spill, c.extent.y + spill)};
}

void PaintShards(Canvas& canvas, const StyleContext& c, float scale) {
    const Rgba line = c.palette.Darkest();
    canvas.PaintAll([&](int x, int y) {
        const Point p = c.Local(x, y);
        const Noise::Cell cell = Noise::Cellular(p.x * scale, p.y * scale, c.seed);
        Rgba colour =
            Shade(PaletteHash(c.palette, cell.id), (Noise::Hash(FloorInt(cell.id * 977), 1, c.seed) - 0.5f) * 0.25f);
        colour = Shade(colour, 0.12f * (0.5f - cell.nearest));
        return Mix(colour, Darken(line, 0.3f), 1 - Smoothstep(0.02f, 0.06f, cell.second - cell.nearest));
    });
}

void PaintArgyle(Canvas& canvas, const StyleContext& c, float scale) {
    canvas.PaintAll([&](int x, int y) {
        const Point p = c.Local(x, y);
        // Diagonal axes turn the square grid into diamonds. v is negative wherever y exceeds x,
        // which the & 1 below handles, whereas % could give -1.
        const float u = (p.x + p.y) * scale, v = (p.x - p.y) * scale;
        const int parity = (FloorInt(u) + FloorInt(v)) & 1;
        Rgba colour = parity ? c.palette[1] : c.palette[0];
        // Splits the odd diamonds between two colours. For u 2.3 and v 1.6 the floors are 2 and 1,
        // so parity is 1 and the 2 bit is set: palette[2].
        if (parity && (FloorInt(u) & 2)) colour = c.palette[2];
        const float seam = std::min({Fract(u), 1 - Fract(u), Fract(v), 1 - Fract(v)});
        // Cuts the seam into dashes, half on and half off.
        const bool stitch = Fract((u + v) * 4) < 0.5f;
        return seam < 0.04f && stitch ? Lighten(c.palette.Lightest(), 0.3f) : colour;
    });
}

void PaintTriangles(Canvas& canvas, const StyleContext& c, float scale) {
    canvas.PaintAll([&](int x, int y) {
        const Point p = c.Local(x, y);
        const float row = p.y * scale * 1.15f;
        const int r = FloorInt(row);
        // Odd rows shift by half a column, so the triangles interlock.
        const float col = p.x * scale + (r & 1) * 0.5f;
        const int k = FloorInt(col);
        const float fx = Fract(col), fy = Fract(row);
        // The threshold is a V: 1 at the column's sides and 0 at its middle. At fx 0.25 it is 0.5,
        // so fy 0.7 falls in half 1. The half goes into both hashes and gives the two areas
        // separate colours.
        const int half = fy > (fx < 0.5f ? 1 - 2 * fx : 2 * fx - 1) ? 1 : 0;
        const float h = Noise::Hash(k * 2 + half, r, c.seed);
        return Shade(PaletteHash(c.palette, h), (Noise::Hash(k, r * 3 + half, c.seed + 9) - 0.5f) * 0.2f);
    });
}

}  // namespace

void PaintGeometric(Canvas& canvas, const StyleContext& c) {
    const float scale = 5.0f + static_cast<float>(c.seed / 3 % 4) + c.detail;
    switch (c.seed % 3) {
        case 0: PaintShards(canvas, c, scale); break;
        case 1: PaintArgyle(canvas, c, scale * 0.9f); break;
        default: PaintTriangles(canvas, c, scale * 1.2f); break;
    }
}

void PaintMarks(Canvas& canvas, const StyleContext& c) {
    PaintSolid(canvas, c);
    Rng rng(c.seed);
    const int strokes = 10 + 4 * c.detail;
    for (int i = 0; i < strokes; ++i) {
        const Point from = RandomPoint(rng, c, 0.05f);
        const float angle = rng.Uniform(-0.6f, 0.6f) + (rng.Chance(0.3f) ? 1.57f : 0.0f);
        const float length = rng.Uniform(0.06f, 0.22f);
        const Point to = from + Point{std::cos(angle), std::sin(angle)} * length;
        const Rgba colour = c.palette[1 + i % std::max<size_t>(1, c.palette.Size() - 1)];
        FillLocal(canvas, c, {HandStroke(rng, from, to, rng.Uniform(0.008f, 0.022f))},
                  colour.WithAlpha(rng.Uniform(0.75f, 0.95f)));
    }
    const int marks = 8 + 3 * c.detail;
    for (int i = 0; i < marks; ++i) {
        const Point at = RandomPoint(rng, c, 0);
        const float size = rng.Uniform(0.012f, 0.03f);
        const Rgba colour = c.palette[1 + (i + 1) % std::max<size_t>(1, c.palette.Size() - 1)];
        if (i % 3 == 0) {
            FillLocal(canvas, c, {Ring(at, size, size * 0.6f, 20)}, colour);
        } else if (i % 3 == 1) {
            FillLocal(canvas, c,
                      {HandStroke(rng, at - Point{size, size}, at + Point{size, size}, size * 0.35f),
                       HandStroke(rng, at - Point{size, -size}, at + Point{size, -size}, size * 0.35f)},
                      colour);
        } else {
            FillLocal(canvas, c, {Disc(at, size * 0.5f, 16)}, colour);
        }
    }
}

void PaintSplatter(Canvas& canvas, const StyleContext& c) {
    PaintNoise(canvas,
               StyleContext{c.toLocal, c.extent, Palette({c.palette[0], Shade(c.palette[0], -0.12f)}), c.seed, 0});
    Rng rng(c.seed);
    const int splats = 10 + 5 * c.detail;
    for (int i = 0; i < splats; ++i) {
        const Point centre = RandomPoint(rng, c, 0.03f);
        const float radius = rng.Uniform(0.015f, 0.05f) * (i < 3 ? 1.8f : 1.0f);
        std::vector<Polygon> shapes{Blob(rng, centre, radius, rng.Int(5, 10))};
        const int drops = rng.Int(3, 8);
        for (int d = 0; d < drops; ++d) {
            const float angle = rng.Uniform(0, 6.28f);
            const float distance = radius * rng.Uniform(1.3f, 2.6f);
            shapes.push_back(Disc(centre + Point{std::cos(angle), std::sin(angle)} * distance,
                                  radius * rng.Uniform(0.08f, 0.22f), 12));
        }
        FillLocal(canvas, c, shapes, c.palette[1 + i % std::max<size_t>(1, c.palette.Size() - 1)]);
    }
}

void PaintHexgrid(Canvas& canvas, const StyleContext& c) {
    const float size = 1.0f / (9.0f + 2 * c.detail + static_cast<float>(c.seed % 4));
    const float inradius = size * sqrt3 / 2;
    const float lit = 0.12f + 0.05f * c.detail;
    const Rgba line = c.palette[1];
    canvas.PaintAll([&](int x, int y) {
        const Point p = c.Local(x, y);
        const float q = (sqrt3 / 3 * p.x - p.y / 3) / size, r = (2.0f / 3 * p.y) / size;
        float cx = std::round(q), cz = std::round(r), cy = std::round(-q - r);
        const float dq = std::fabs(cx - q), dr = std::fabs(cz - r), ds = std::fabs(cy + q + r);
        if (dq > dr && dq > ds)
            cx = -cy - cz;
        else if (dr > ds)
            cz = -cx - cy;
        const Point centre{size * sqrt3 * (cx + cz / 2), size * 1.5f * cz};
        const float ex = p.x - centre.x, ey = p.y - centre.y;
        const float d =
            std::max({std::fabs(ex), std::fabs(ex / 2 + ey * sqrt3 / 2), std::fabs(-ex / 2 + ey * sqrt3 / 2)}) /
            inradius;
        const float h = Noise::Hash(static_cast<int>(cx), static_cast<int>(cz), c.seed);
        Rgba colour = Shade(c.palette[0], (h - 0.5f) * 0.16f);
        if (h < lit)
            colour = Mix(PaletteHash(c.palette, h / lit, 2), Lighten(PaletteHash(c.palette, h / lit, 2), 0.4f), 1 - d);
        const float edge = Smoothstep(0.82f, 0.92f, d);
        return Mix(colour, line, edge);
    });
}

}  // namespace art
