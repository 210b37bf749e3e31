#include <algorithm>
#include <cmath>

#include "art/Noise.h"
#include "art/RangeAndBombPainters.h"

namespace art {

namespace {

float Smoothstep(float edge0, float edge1, float x) {
    const float t = std::clamp((x - edge0) / (edge1 - edge0), 0.0f, 1.0f);
    return t * t * (3 - 2 * t);
}

// Concrete hall: ceiling with strip lights, panelled back wall with a warning band, floor lanes
// running towards the wall.
Canvas PaintIndoor(int width, int height) {
    Canvas canvas(width, height);
    const float w = static_cast<float>(width), h = static_cast<float>(height);
    // Low enough that the strip lights show below a game's header.
    const float ceiling = h * 0.28f, floor = h * 0.7f;
    const Point vanish{w * 0.5f, h * 0.48f};
    const Rgba wall = Rgba::Hex(0x59606a), seam = Rgba::Hex(0x3a3f46), band = Rgba::Hex(0xd98a2b);
    const Rgba floorColour = Rgba::Hex(0x2e3136), lane = Rgba::Hex(0xc9c2a6), dark = Rgba::Hex(0x16181b);
    canvas.PaintAll([&](int x, int y) {
        const float fx = static_cast<float>(x), fy = static_cast<float>(y);
        const float grain = Noise::Fractal(fx / 40, fy / 40, 17, 4);
        Rgba c;
        if (fy < ceiling) {
            c = Shade(dark, 0.1f * grain);
            // Three strip lights across the ceiling.
            for (int light = 0; light < 3; ++light) {
                const float cx = w * (0.2f + 0.3f * light);
                if (std::abs(fx - cx) < w * 0.09f && std::abs(fy - ceiling * 0.75f) < 7) c = Rgba::Hex(0xfff4d6);
            }
        } else if (fy < floor) {
            c = Shade(wall, 0.18f * (grain - 0.5f));
            const float panel = std::fmod(fx, w / 8);
            if (panel < 3) c = seam;
            if (std::abs(fy - (ceiling + (floor - ceiling) * 0.62f)) < h * 0.018f) c = Shade(band, 0.1f * grain);
            // Pools of light thrown on the wall by the strips.
            float light = 0;
            for (int lamp = 0; lamp < 3; ++lamp) {
                const float dx = (fx - w * (0.2f + 0.3f * lamp)) / (w * 0.16f), dy = (fy - ceiling) / (h * 0.45f);
                light += std::exp(-(dx * dx + dy * dy));
            }
            c = Shade(c, 0.28f * light - 0.12f);
            // The wall darkens at its foot, where the floor meets it.
            c = Darken(c, 0.35f * Smoothstep(floor - h * 0.06f, floor, fy));
        } else {
            c = Shade(floorColour, 0.12f * (grain - 0.5f));
            // Lane lines converge on the vanishing point.
            const float depth = (fy - vanish.y) / (h - vanish.y);
            const float across = (fx - vanish.x) / depth;
            const float spacing = w * 0.32f;
            const float offset = std::abs(std::fmod(std::abs(across) + spacing * 0.5f, spacing) - spacing * 0.5f);
            if (offset < 5 + 1.5f * depth) c = Mix(c, lane, 0.8f);
            c = Shade(c, 0.22f * (depth - 0.6f));
        }
        return c;
    });
    return canvas;
}

// Canyon yard at sunset: warm sky with a low sun, two layers of mesas, sandy ground and a post fence.
Canvas PaintCanyon(int width, int height) {
    Canvas canvas(width, height);
    const float w = static_cast<float>(width), h = static_cast<float>(height);
    const float horizon = h * 0.56f;
    const Point sun{w * 0.72f, h * 0.36f};
    const Rgba skyTop = Rgba::Hex(0x3d4f86), skyLow = Rgba::Hex(0xf3b06a), sunColour = Rgba::Hex(0xfff0c2);
    const Rgba farRock = Rgba::Hex(0x9a5b4a), nearRock = Rgba::Hex(0x6d3a32), sand = Rgba::Hex(0xc99b63);
    canvas.PaintAll([&](int x, int y) {
        const float fx = static_cast<float>(x), fy = static_cast<float>(y);
        const float t = fy / horizon;
        Rgba c = Mix(skyTop, skyLow, Smoothstep(0, 1, t));
        const float toSun = std::hypot(fx - sun.x, fy - sun.y);
        c = Mix(c, sunColour, std::exp(-toSun / (w * 0.06f)) * 0.8f);
        if (toSun < w * 0.035f) c = sunColour;
        // Mesas: flat tops from a coarse noise, stepped so they read as cliffs.
        const float farTop = horizon - h * (0.12f + 0.1f * std::round(Noise::Fractal(fx / 180, 0, 5, 2) * 4) / 4);
        const float nearTop = horizon - h * (0.02f + 0.1f * Noise::Fractal(fx / 90, 3, 9, 3));
        if (fy > farTop) c = Shade(Mix(farRock, skyLow, 0.35f), 0.1f * (Noise::Fractal(fx / 20, fy / 20, 4, 3) - 0.5f));
        if (fy > nearTop) c = Shade(nearRock, 0.15f * (Noise::Fractal(fx / 14, fy / 14, 8, 3) - 0.5f));
        if (fy > horizon) {
            const float depth = (fy - horizon) / (h - horizon);
            c = Shade(sand, 0.14f * (Noise::Fractal(fx / 30, fy / 12, 21, 4) - 0.5f) - 0.15f * (1 - depth));
            // Fence posts with two rails along the far edge of the yard.
            const float fenceTop = horizon + h * 0.02f, fenceFoot = horizon + h * 0.1f;
            if (fy > fenceTop && fy < fenceFoot) {
                const bool post = std::fmod(fx, w / 12) < 9;
                const bool rail = std::abs(fy - (fenceTop + 10)) < 3 || std::abs(fy - (fenceTop + 30)) < 3;
                if (post || rail) c = Rgba::Hex(0x5a3b22);
            }
        }
        return c;
    });
    return canvas;
}

}  // namespace

Canvas PaintRangeMap(int map, int width, int height) {
    return map == 0 ? PaintIndoor(width, height) : PaintCanyon(width, height);
}

Canvas PaintSandbagWall(int width, int height) {
    Canvas canvas(width, height);
    const float w = static_cast<float>(width), h = static_cast<float>(height);
    const Rgba cloth = Rgba::Hex(0xa8926a);
    const float bagWidth = w / 9, bagHeight = h * 0.1f;
    // Trodden earth under the bottom row, so nothing of the yard shows between the bags.
    Mask ground(width, height);
    ground.Fill(Box(0, h - bagHeight * 0.45f, w, h));
    canvas.Paint(ground, [&](int x, int y) {
        return Shade(Rgba::Hex(0x4a3a28),
                     0.15f * (Noise::Value(static_cast<float>(x) / 6, static_cast<float>(y) / 6, 45) - 0.5f));
    });
    for (int row = 0; row < 3; ++row) {
        const float y = h - bagHeight * (0.75f * row + 0.6f);
        const float shift = row % 2 ? bagWidth * 0.5f : 0;
        for (float x = -bagWidth + shift; x < w + bagWidth; x += bagWidth * 0.96f) {
            Mask bag(width, height);
            bag.Fill(Ellipse({x + bagWidth / 2, y}, bagWidth * 0.53f, bagHeight * 0.55f));
            const Point centre{x + bagWidth / 2, y - bagHeight * 0.2f};
            canvas.Paint(bag, [&](int px, int py) {
                const float dx = (static_cast<float>(px) - centre.x) / bagWidth,
                            dy = (static_cast<float>(py) - centre.y) / bagHeight;
                const float weave = Noise::Value(static_cast<float>(px) / 3, static_cast<float>(py) / 3, 44);
                return Shade(cloth, 0.25f - 0.9f * (dx * dx + dy * dy) + 0.08f * (weave - 0.5f) - 0.08f * row);
            });
        }
    }
    return canvas;
}

}  // namespace art
