// The quiet families of the lower rarities: solid, mottled noise, camouflage, stripes, gradients.
#include <cmath>
#include <numbers>

#include "art/Noise.h"
#include "art/SkinStyle.h"
#include "art/StyleMath.h"

namespace art {

namespace {

// The altered seed keeps this fine grain from following the coarser noise drawn with the plain
// seed, and subtracting half lets it darken as well as lighten.
float Grain(const StyleContext& c, Point p) { return Noise::Smooth(p.x * 140, p.y * 140, c.seed ^ 0x9e37u) - 0.5f; }

}  // namespace

void PaintSolid(Canvas& canvas, const StyleContext& c) {
    const Rgba base = c.palette.Main();
    canvas.PaintAll([&](int x, int y) {
        const Point p = c.Local(x, y);
        // The height term adds 0.03 at height 0 and takes away 0.03 at height 1, a faint fall of
        // light over the plain colour.
        const float tone = 0.06f * (0.5f - c.Height(p)) + 0.04f * (Noise::Fractal(p.x * 3, p.y * 3, c.seed, 2) - 0.5f);
        return Shade(base, tone + Grain(c, p) * 0.035f);
    });
}

void PaintNoise(Canvas& canvas, const StyleContext& c) {
    const float scale = 5.0f + static_cast<float>(c.seed % 6) + c.detail;
    const bool speckled = c.palette.Size() > 2;
    canvas.PaintAll([&](int x, int y) {
        const Point p = c.Local(x, y);
        const float n = Noise::Fractal(p.x * scale, p.y * scale, c.seed, 4);
        Rgba colour = Mix(c.palette[0], c.palette[1], Smoothstep(0.32f, 0.68f, n));
        if (speckled) {
            const float speck = Noise::Fractal(p.x * scale * 2.6f, p.y * scale * 2.6f, c.seed + 3, 3);
            // The third colour begins to show where this finer noise passes 0.64, so it stays in
            // scattered spots instead of blending evenly.
            colour = Mix(colour, c.palette[2], Smoothstep(0.64f, 0.7f, speck));
        }
        return Shade(colour, Grain(c, p) * 0.05f);
    });
}

void PaintCamo(Canvas& canvas, const StyleContext& c) {
    const int variant = static_cast<int>(c.seed % 3);  // 0 woodland blobs, 1 digital squares, 2 brush strokes
    const int layers = std::clamp(static_cast<int>(c.palette.Size()) - 1, 1, 4);
    const float scale = 4.5f + static_cast<float>(c.seed / 3 % 4) + 0.6f * c.detail;
    const float cell = 1.0f / (40 + 8 * c.detail);
    canvas.PaintAll([&](int x, int y) {
        Point q = c.Local(x, y);
        // Snapping to the cell's corner gives a whole square one noise sample: at detail 0 the
        // cell is 0.025, so x = 0.03 reads as 0.025.
        if (variant == 1) q = {std::floor(q.x / cell) * cell, std::floor(q.y / cell) * cell};
        if (variant == 2) q.x *= 0.45f;
        // Squares need hard edges, yet the value cannot be zero, because Smoothstep divides by the
        // distance between its two edges.
        const float soft = variant == 1 ? 0.0001f : 0.012f;
        Rgba colour = c.palette[0];
        for (int i = 1; i <= layers; ++i) {
            const float n = Noise::Fractal(q.x * scale + 13.1f * i, q.y * scale, c.seed + 31u * i, 4);
            // The threshold climbs from 0.535 for layer 1 to 0.64 for layer 4, so later colours,
            // which paint over earlier ones, tend to cover less.
            const float threshold = 0.5f + 0.035f * i;
            colour = Mix(colour, c.palette[i], Smoothstep(threshold - soft, threshold + soft, n));
        }
        return Shade(colour, Grain(c, q) * 0.04f);
    });
}

void PaintStripes(Canvas& canvas, const StyleContext& c) {
    static constexpr float angles[] = {0, 15, 30, 45, 60, 90, 120, 135, 150};
    const float angle = angles[c.seed % 9] * std::numbers::pi_v<float> / 180;
    const float frequency = 6.0f + static_cast<float>(c.seed / 9 % 7) + 1.5f * c.detail;
    const float warp = c.seed / 63 % 3 == 0 ? 0.7f : 0.0f;  // a third are tiger stripes
    const float aa = frequency * c.PixelSize() * 1.2f;
    const float dx = std::cos(angle), dy = std::sin(angle);
    const int colours = std::max(1, static_cast<int>(c.palette.Size()) - 1);
    canvas.PaintAll([&](int x, int y) {
        const Point p = c.Local(x, y);
        float t = (p.x * dx + p.y * dy) * frequency;
        if (warp > 0) t += warp * (Noise::Fractal(p.x * 3, p.y * 3, c.seed, 3) - 0.5f) * 4;
        const int band = FloorInt(t);
        const float f = Fract(t);
        const float width = 0.3f + 0.25f * Noise::Hash(band, 0, c.seed);
        const float inside = Smoothstep(0, aa, f) * (1 - Smoothstep(width, width + aa, f));
        const Rgba stripe = c.palette[1 + ((band % colours) + colours) % colours];
        return Shade(Mix(c.palette[0], stripe, inside), Grain(c, p) * 0.04f);
    });
}

void PaintGradient(Canvas& canvas, const StyleContext& c) {
    const int variant = static_cast<int>(c.seed % 3);  // 0 along the length, 1 from a glowing point, 2 diagonal fade
    const float angle = Noise::Hash(1, 2, c.seed) * 0.6f - 0.3f + (variant == 2 ? 0.7f : 0.0f);
    const Point focus{Noise::Hash(3, 4, c.seed) * c.extent.x, Noise::Hash(5, 6, c.seed) * c.extent.y};
    const float reach = std::hypot(c.extent.x, c.extent.y);
    const float dx = std::cos(angle), dy = std::sin(angle);
    const float bands = c.detail >= 2 ? 3.0f + static_cast<float>(c.seed / 3 % 4) : 0.0f;
    canvas.PaintAll([&](int x, int y) {
        const Point p = c.Local(x, y);
        // The radial form reaches 1 at 0.7 of the diagonal; the linear one divides by the extent
        // projected on the direction, so t changes by one across the area.
        float t = variant == 1 ? std::hypot(p.x - focus.x, p.y - focus.y) / (reach * 0.7f)
                               : (p.x * dx + p.y * dy) / (c.extent.x * std::fabs(dx) + c.extent.y * std::fabs(dy));
        t += (Noise::Fractal(p.x * 4, p.y * 4, c.seed, 3) - 0.5f) * 0.16f;
        // Noise and distance can push t outside 0 to 1; Stops clamps it, so the end colours simply
        // continue there.
        Rgba colour = Stops(c.palette, t);
        if (bands > 0) colour = Shade(colour, 0.05f * std::sin(t * bands * 2 * std::numbers::pi_v<float>));
        return colour;
    });
}

}  // namespace art
