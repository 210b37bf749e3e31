// The families of the high rarities: waves, marble, flames, circuit traces and engraved metal.
#include <cmath>
#include <numbers>

#include "art/Noise.h"
#include "art/SkinStyle.h"
#include "art/StyleMath.h"

namespace art {

namespace {

constexpr float twoPi = 2 * std::numbers::pi_v<float>;

// Distance from p to the segment a-b.
float SegmentDistance(Point p, Point a, Point b) {
    const Point ab = b - a, ap = p - a;
    // Clamping the projection makes points beyond an end measure to that end: p = (2, 1) against
    // (0, 0)-(1, 0) gives t = 1 and a distance of about 1.41. The lower bound on the divisor turns
    // a zero-length segment into a plain point.
    const float t = std::clamp((ap.x * ab.x + ap.y * ab.y) / std::max(1e-9f, ab.x * ab.x + ab.y * ab.y), 0.0f, 1.0f);
    return std::hypot(ap.x - ab.x * t, ap.y - ab.y * t);
}

}  // namespace

void PaintWaves(Canvas& canvas, const StyleContext& c) {
    const float frequency = 7.0f + static_cast<float>(c.seed % 5) + c.detail;
    const float swell = 0.25f + 0.1f * static_cast<float>(c.seed / 5 % 4);
    const float along = 2.0f + static_cast<float>(c.seed / 20 % 4);
    const float aa = frequency * c.PixelSize() * 1.5f;
    const int colours = static_cast<int>(std::max<size_t>(1, c.palette.Size()));
    canvas.PaintAll([&](int x, int y) {
        const Point p = c.Local(x, y);
        const float wobble = swell * std::sin(twoPi * (p.x * along + Noise::Smooth(p.x * 3, p.y * 3, c.seed) * 0.5f));
        const float t = (p.y + 0.04f * wobble * frequency / 7) * frequency + wobble +
                        (Noise::Fractal(p.x * 5, p.y * 5, c.seed, 3) - 0.5f);
        const int band = FloorInt(t);
        const float f = Fract(t);
        Rgba colour = c.palette[((band % colours) + colours) % colours];
        colour = Shade(colour, 0.18f * (f - 0.5f));
        const float foam = 1 - Smoothstep(0, aa * 2, 1 - f);
        return Mix(colour, Lighten(c.palette.Lightest(), 0.5f), foam * 0.7f);
    });
}

void PaintMarble(Canvas& canvas, const StyleContext& c) {
    const float angle = Noise::Hash(7, 7, c.seed) * std::numbers::pi_v<float>;
    const float dx = std::cos(angle), dy = std::sin(angle);
    const float frequency = 5.0f + static_cast<float>(c.seed % 5);
    const float turbulence = 3.5f + 0.5f * c.detail;
    const Rgba vein = c.palette.Darkest();
    const Rgba gold = c.palette.Size() > 2 ? c.palette[2] : c.palette.Accent();
    canvas.PaintAll([&](int x, int y) {
        const Point p = c.Local(x, y);
        const float n = Noise::Fractal(p.x * 4, p.y * 4, c.seed, 5);
        const float s = std::sin(((p.x * dx + p.y * dy) * frequency + n * turbulence) * std::numbers::pi_v<float>);
        Rgba colour = Mix(c.palette[0], c.palette.Size() > 3 ? c.palette[3] : Lighten(c.palette[0], 0.25f),
                          Noise::Fractal(p.x * 2, p.y * 2, c.seed + 5, 3));
        colour = Mix(colour, vein, std::pow(1 - std::fabs(s), 10.0f) * 0.9f);
        if (c.detail >= 3) {
            const float fine = std::sin(((p.x * dy - p.y * dx) * frequency * 1.7f + n * turbulence * 1.3f) *
                                        std::numbers::pi_v<float>);
            colour = Mix(colour, gold, std::pow(1 - std::fabs(fine), 24.0f));
        }
        return colour;
    });
}

void PaintFlames(Canvas& canvas, const StyleContext& c) {
    // The ramp sorts the palette by brightness, so the flames run from dark to light whatever
    // order the entries come in.
    const ColourRamp ramp(c.palette);
    const float tongues = 5.0f + static_cast<float>(c.seed % 4) + c.detail;
    const Rgba soot = Darken(ramp.At(0), 0.55f);
    canvas.PaintAll([&](int x, int y) {
        const Point p = c.Local(x, y);
        const float h = 1 - c.Height(p);  // 0 at the bottom of the outline, 1 at the top
        const float n = Noise::Fractal(p.x * tongues, p.y * tongues * 0.5f - 0.0f, c.seed, 4);
        const float lick = 0.5f + 0.5f * std::sin(p.x * tongues * twoPi * 0.5f + n * 5);
        // Lick changes how fast heat falls with height. With n at 0.5, the top has 0.1 left where
        // lick is 0 but drops to 0 where lick is 1, which separates the tongues.
        const float heat = std::clamp(1.35f - h * (1.25f + 0.35f * lick) + (n - 0.5f) * 0.9f, 0.0f, 1.2f);
        if (heat <= 0.02f) return Mix(soot, ramp.At(0.15f), Noise::Fractal(p.x * 8, p.y * 8, c.seed + 1, 3) * 0.4f);
        // The ramp stops at its lightest colour for heat 1; the excess, up to 0.2, lightens that
        // colour by as much as 0.4 for a hot core.
        return Mix(soot, Lighten(ramp.At(heat), std::max(0.0f, heat - 1) * 2), Smoothstep(0.02f, 0.2f, heat));
    });
}

void PaintCircuit(Canvas& canvas, const StyleContext& c) {
    const float cells = 12.0f + 2 * c.detail + static_cast<float>(c.seed % 4);
    const Rgba board = Darken(c.palette[0], 0.45f);
    const Rgba trace = c.palette.Size() > 3 ? c.palette[3] : c.palette.Lightest();
    const Rgba pad = c.palette.Size() > 4 ? c.palette[4] : c.palette.Accent();
    const float width = 0.09f;
    canvas.PaintAll([&](int x, int y) {
        const Point p = c.Local(x, y);
        const Point g{p.x * cells, p.y * cells};
        const int i = FloorInt(g.x), j = FloorInt(g.y);
        float nearest = 9, nearestPad = 9;
        for (int dj = 0; dj <= 1; ++dj)
            for (int di = 0; di <= 1; ++di) {
                const int ni = i + di, nj = j + dj;
                const Point node{static_cast<float>(ni), static_cast<float>(nj)};
                if (Noise::Hash(ni, nj, c.seed + 3) < 0.55f)  // a trace runs right from this node
                    nearest = std::min(nearest, SegmentDistance(g, node, node + Point{1, 0}));
                if (Noise::Hash(ni, nj, c.seed + 4) < 0.4f)  // and down
                    nearest = std::min(nearest, SegmentDistance(g, node, node + Point{0, 1}));
                if (Noise::Hash(ni, nj, c.seed + 5) < 0.18f)
                    nearestPad = std::min(nearestPad, std::hypot(g.x - ni, g.y - nj));
            }
        Rgba colour = Shade(board, (Noise::Fractal(p.x * 20, p.y * 20, c.seed, 2) - 0.5f) * 0.15f);
        colour = Mix(colour, Mix(board, trace, 0.35f), Smoothstep(width * 3.5f, width, nearest));
        colour = Mix(colour, trace, Smoothstep(width, width * 0.6f, nearest));
        colour = Mix(colour, pad, Smoothstep(0.24f, 0.2f, nearestPad));
        return Mix(colour, board, Smoothstep(0.11f, 0.08f, nearestPad));
    });
}

void PaintMetallic(Canvas& canvas, const StyleContext& c) {
    const float split = 0.35f + 0.3f * Noise::Hash(2, 9, c.seed);
    const float tilt = Noise::Hash(4, 1, c.seed) - 0.5f;
    const Rgba upper = c.palette[0], lower = c.palette[1];
    const Rgba engraving = c.palette.Size() > 2 ? c.palette[2] : c.palette.Lightest();
    const float scroll = 10.0f + static_cast<float>(c.seed % 6);
    canvas.PaintAll([&](int x, int y) {
        const Point p = c.Local(x, y);
        const float streak =
            Noise::Smooth(p.x * 3, p.y * 220, c.seed) * 0.6f + Noise::Smooth(p.x * 9, p.y * 500, c.seed + 1) * 0.4f;
        const float side = c.Height(p) + tilt * (p.x - 0.5f);
        Rgba colour = Mix(upper, lower, Smoothstep(split - 0.01f, split + 0.01f, side));
        colour = Shade(colour, (streak - 0.5f) * 0.22f);
        if (c.detail >= 3) {
            // Engraved scrollwork: two interleaved sine vines with curls.
            const float vine = std::sin(p.x * scroll * twoPi + std::sin(p.y * scroll * twoPi) * 1.6f);
            const float curl = std::fabs(std::sin(p.y * scroll * 2 * twoPi + vine * 2));
            const float groove = std::min(std::fabs(vine), curl);
            colour = Mix(colour, engraving, Smoothstep(0.12f, 0.03f, groove) * 0.85f);
        }
        return colour;
    });
}

}  // namespace art
