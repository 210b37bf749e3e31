#include "art/PatternPainter.h"

#include <cmath>
#include <numbers>

#include "art/Noise.h"
#include "art/StyleMath.h"

namespace art {

namespace {

constexpr float twoPi = 2 * std::numbers::pi_v<float>;

struct Motif {
    float ink = 0;    // 0 nothing .. 1 full colour
    float shade = 0;  // 0 first colour .. 1 second colour
};

// Every motif below is built from whole-number frequencies and periodic noise over the tile, so
// u = 0 and u = 1 meet exactly.
Motif Swirl(float u, float v, uint32_t seed, int detail) {
    const float n = Noise::Fractal(u * 3, v * 3, seed, 3, 3);
    const float w = std::sin(twoPi * (u * 2 + v + n * 1.5f));
    const float lines = std::fabs(std::sin(twoPi * (v * (3 + detail / 2) + 0.35f * w + n)));
    return {Smoothstep(0.3f, 0.12f, lines), Fract(n * 3)};
}

Motif Dots(float u, float v, uint32_t seed, int detail) {
    const int k = 6 + 2 * (detail / 2);
    const float y = v * k;
    const int row = FloorInt(y);
    const float x = u * k + (row & 1) * 0.5f;
    const int col = FloorInt(x);
    const float dx = Fract(x) - 0.5f, dy = Fract(y) - 0.5f;
    const float radius = 0.18f + 0.2f * Noise::Value(u * 4, v * 4, seed, 4);
    const float d = std::hypot(dx, dy);
    return {Smoothstep(radius + 0.03f, radius - 0.02f, d),
            Noise::Hash(((col % k) + k) % k, ((row % k) + k) % k, seed) > 0.5f ? 1.0f : 0.0f};
}

Motif Lines(float u, float v, uint32_t seed, int detail) {
    const float f = Noise::Fractal(u * 4, v * 4, seed, 3, 4);
    const float levels = 7.0f + detail;
    // Ink lies where f * levels is near a whole number, like contours on a map. A product of 3.02
    // gives t = 0.02, so full ink, and the odd band 3 gives shade 0.5; even bands give 0.
    const float t = Fract(f * levels);
    return {Smoothstep(0.16f, 0.04f, std::min(t, 1 - t)), Fract(std::floor(f * levels) * 0.5f)};
}

Motif Cells(float u, float v, uint32_t seed, int detail) {
    const int k = 5 + detail;
    const Noise::Cell cell = Noise::Cellular(u * k, v * k, seed, k);
    // Nearest and second-nearest points are equally far on a border between cells, so a small
    // difference marks the edge.
    const float edge = Smoothstep(0.09f, 0.03f, cell.second - cell.nearest);
    const float fill = cell.id > 0.7f ? 0.45f : 0.0f;
    return {std::max(edge, fill), cell.id > 0.7f ? 1.0f : 0.0f};
}

Motif Blots(float u, float v, uint32_t seed, int) {
    const float n = Noise::Fractal(u * 4, v * 4, seed, 4, 4);
    const float m = Noise::Fractal(u * 4, v * 4, seed + 9, 3, 4);
    return {Smoothstep(0.53f, 0.57f, n) * 0.9f, Smoothstep(0.45f, 0.6f, m)};
}

Motif Rays(float u, float v, uint32_t seed, int detail) {
    const int a = 2 + static_cast<int>(seed % 3), b = 1 + static_cast<int>(seed / 3 % 3);
    const float jitter = Noise::Fractal(u * 2, v * 2, seed, 2, 2) * 0.6f;
    const float s1 =
        std::pow(std::fabs(std::sin(std::numbers::pi_v<float> * ((u * a + v * b) * (2 + detail / 2) + jitter))), 12.0f);
    const float s2 = std::pow(std::fabs(std::sin(std::numbers::pi_v<float> * ((u * b - v * a) * 2 + jitter))), 20.0f);
    return {std::max(s1, s2 * 0.8f), s1 > s2 ? 0.0f : 1.0f};
}

Motif Scales(float u, float v, uint32_t seed, int detail) {
    const int k = 6 + 2 * (detail / 2);
    const float x = u * k, y = v * k;
    // Rows half a scale apart, every other one shifted by half. Each row overlaps the one above;
    // the lowest row whose scales reach the point is the one seen.
    for (int r = FloorInt(y * 2 + 1.2f); r >= FloorInt(y * 2 - 1.2f); --r) {
        const float cy = r * 0.5f, offset = (r & 1) * 0.5f;
        const float cx = std::floor(x - offset + 0.5f) + offset;
        const float d = std::hypot(x - cx, y - cy);
        // A reach of 0.6 leaves no gaps: the nearest row is at most 0.25 away and its nearest
        // centre at most 0.5 across, about 0.56 together.
        if (d < 0.6f) {
            const float ring = Smoothstep(0.44f, 0.56f, d);
            return {0.12f + 0.88f * ring, Noise::Value(u * 3, v * 3, seed, 3) > 0.5f ? 1.0f : 0.0f};
        }
    }
    return {0, 0};
}

Motif MotifAt(std::string_view subject, float u, float v, uint32_t seed, int detail) {
    if (subject == "dots") return Dots(u, v, seed, detail);
    if (subject == "lines") return Lines(u, v, seed, detail);
    if (subject == "cells") return Cells(u, v, seed, detail);
    if (subject == "blots") return Blots(u, v, seed, detail);
    if (subject == "rays") return Rays(u, v, seed, detail);
    if (subject == "scales") return Scales(u, v, seed, detail);
    // An unknown or empty subject becomes a swirl.
    return Swirl(u, v, seed, detail);
}

}  // namespace

Canvas PaintPattern(const mainDBTypes::ArtDescriptor& descriptor, int size) {
    const Palette palette = Palette::From(descriptor.palette);
    const int detail = std::clamp(descriptor.detail, 0, 5);
    Canvas canvas(size, size);
    const Rgba first = palette[0], second = palette.Size() > 1 ? palette[1] : Lighten(palette[0], 0.4f);
    canvas.PaintAll([&](int x, int y) {
        const float u = (x + 0.5f) / size, v = (y + 0.5f) / size;
        const Motif motif = MotifAt(descriptor.subject, u, v, descriptor.seed, detail);
        return Mix(first, second, motif.shade).WithAlpha(std::clamp(motif.ink, 0.0f, 1.0f) * 0.9f);
    });
    return canvas;
}

}  // namespace art
