#include <algorithm>
#include <cmath>

#include "art/Noise.h"
#include "art/RangeAndBombPainters.h"

namespace art {

namespace {

// A dim depot: a corrugated wall, stacked crates in the corners and a hazard-striped floor edge.
Canvas PaintDepot(int width, int height) {
    Canvas canvas(width, height);
    const float w = static_cast<float>(width), h = static_cast<float>(height);
    const float floorLine = h * 0.72f;
    const Rgba wall = Rgba::Hex(0x3c4a44), floorColour = Rgba::Hex(0x2a2b2d);
    canvas.PaintAll([&](int x, int y) {
        const float fx = static_cast<float>(x), fy = static_cast<float>(y);
        const float grime = Noise::Fractal(fx / 50, fy / 50, 31, 4) - 0.5f;
        if (fy < floorLine) {
            const float ridge = 0.5f + 0.5f * std::sin(fx / 7);
            Rgba c = Shade(wall, 0.12f * ridge - 0.06f + 0.2f * grime);
            // One caged lamp lights the middle of the wall.
            const float dx = (fx - w * 0.5f) / (w * 0.3f), dy = (fy - h * 0.1f) / (h * 0.5f);
            return Shade(c, 0.35f * std::exp(-(dx * dx + dy * dy)) - 0.15f);
        }
        Rgba c = Shade(floorColour, 0.15f * grime);
        if (fy - floorLine < h * 0.04f) {
            const bool stripe = std::fmod(fx + (fy - floorLine) + w, 60.0f) < 30;
            c = stripe ? Rgba::Hex(0xe0b02a) : Rgba::Hex(0x1d1d1d);
        }
        return c;
    });
    const Rgba crate = Rgba::Hex(0x7a5a34);
    const float crateSize = h * 0.24f;
    const Point crates[] = {{w * 0.02f, floorLine - crateSize},
                            {w * 0.02f + crateSize * 1.02f, floorLine - crateSize},
                            {w * 0.06f, floorLine - crateSize * 2},
                            {w * 0.98f - crateSize, floorLine - crateSize},
                            {w * 0.98f - crateSize * 2.02f, floorLine - crateSize}};
    for (const Point& at : crates) {
        Mask box(width, height);
        box.Fill(Box(at.x, at.y, at.x + crateSize, at.y + crateSize));
        canvas.Paint(box, [&](int x, int y) {
            const float u = (static_cast<float>(x) - at.x) / crateSize, v = (static_cast<float>(y) - at.y) / crateSize;
            const bool frame = u < 0.1f || u > 0.9f || v < 0.1f || v > 0.9f || std::abs(u - v) < 0.06f;
            const float grain = Noise::Value(static_cast<float>(x) / 3, static_cast<float>(y) / 20, 13) - 0.5f;
            return Shade(crate, (frame ? -0.2f : 0.0f) + 0.2f * grain);
        });
    }
    return canvas;
}

// A street at dusk: a violet sky, house fronts in silhouette with a few lit windows.
Canvas PaintDusk(int width, int height) {
    Canvas canvas(width, height);
    const float w = static_cast<float>(width), h = static_cast<float>(height);
    const Rgba skyTop = Rgba::Hex(0x1b1d3f), skyLow = Rgba::Hex(0xc2607a), house = Rgba::Hex(0x1a1822);
    const Rgba window = Rgba::Hex(0xf2c46b), street = Rgba::Hex(0x26242b);
    const float street0 = h * 0.8f;
    canvas.PaintAll([&](int x, int y) {
        const float fx = static_cast<float>(x), fy = static_cast<float>(y);
        Rgba c = Mix(skyTop, skyLow, std::clamp(fy / street0, 0.0f, 1.0f));
        const int lot = static_cast<int>(fx / (w / 9));
        const float roof = h * (0.25f + 0.3f * Noise::Hash(lot, 0, 71));
        if (fy > roof && fy < street0) {
            c = house;
            const float u = std::fmod(fx, w / 9) / (w / 9), v = (fy - roof) / h;
            const bool inWindow =
                u > 0.2f && u < 0.8f && std::fmod(u * 3, 1.0f) < 0.55f && std::fmod(v * 9, 1.0f) < 0.5f;
            if (inWindow && Noise::Hash(static_cast<int>(u * 3), static_cast<int>(v * 9) + lot * 31, 5) > 0.55f)
                c = window;
        }
        if (fy >= street0) c = Shade(street, 0.1f * (Noise::Fractal(fx / 25, fy / 8, 3, 3) - 0.5f));
        return c;
    });
    return canvas;
}

}  // namespace

Canvas PaintBombMap(int map, int width, int height) {
    return map == 0 ? PaintDepot(width, height) : PaintDusk(width, height);
}

}  // namespace art
