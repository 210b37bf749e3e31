#include "art/RankPainter.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "art/Gloss.h"
#include "art/StrokeFont.h"

namespace art {

namespace {

// Holds the canvas by reference, so it must not outlive the canvas it draws on.
struct Badge {
    Canvas& canvas;
    Palette palette;
    float s;

    Mask Shape(const std::vector<Polygon>& contours) const {
        Mask mask(canvas.Width(), canvas.Height());
        mask.Fill(contours);
        return mask;
    }
    void Metal(const Mask& mask, const Rgba& colour, float outline) {
        canvas.Fill(mask.Grown(outline), Rgba::Hex(0x0e0f12));
        // Shading follows the height on the whole badge, not on the part, so all parts seem lit
        // from one side: 0.3 lighter at the top, unchanged near 0.55 of the height, 0.25 darker at
        // the bottom.
        canvas.Paint(mask, [&](int, int y) { return Shade(colour, 0.3f - 0.55f * (y / s)); });
    }
};

Polygon Leaf(Point centre, float length, float width, float angle) {
    return Transformed(Ellipse({0, 0}, length / 2, width / 2, 16),
                       Affine::Rotate(angle).Then(Affine::Translate(centre.x, centre.y)));
}

Polygon Plate(int tier, float s) {
    const float c = s / 2;
    switch (tier) {
        case 0:
            return {{s * 0.22f, s * 0.16f},
                    {s * 0.78f, s * 0.16f},
                    {s * 0.78f, s * 0.55f},
                    {c, s * 0.8f},
                    {s * 0.22f, s * 0.55f}};
        case 1:
            return {{c, s * 0.1f},  {s * 0.78f, s * 0.22f}, {s * 0.78f, s * 0.55f},
                    {c, s * 0.82f}, {s * 0.22f, s * 0.55f}, {s * 0.22f, s * 0.22f}};
        case 2: return Disc({c, s * 0.46f}, s * 0.3f, 64);
        case 3: return Star({c, s * 0.47f}, s * 0.33f, s * 0.27f, 12);
        default: return Star({c, s * 0.47f}, s * 0.36f, s * 0.24f, 16);
    }
}

void Chevrons(Badge& b, int count, float top) {
    std::vector<Polygon> shapes;
    for (int i = 0; i < count; ++i) {
        const float y = top + i * b.s * 0.085f;
        shapes.push_back(
            ThickLine({{b.s * 0.32f, y + b.s * 0.09f}, {b.s * 0.5f, y}, {b.s * 0.68f, y + b.s * 0.09f}}, b.s * 0.05f));
    }
    b.Metal(b.Shape(shapes), b.palette[1], b.s * 0.01f);
}

// Small studs under the chevrons, so neighbouring levels of the first tier differ by more than
// their number.
void Pips(Badge& b, int count, float y) {
    std::vector<Polygon> pips;
    for (int i = 0; i < count; ++i)
        pips.push_back(Disc({b.s * 0.5f + (i - (count - 1) / 2.0f) * b.s * 0.07f, y}, b.s * 0.022f, 16));
    if (!pips.empty()) b.Metal(b.Shape(pips), b.palette[1], b.s * 0.006f);
}

void Stars(Badge& b, int count, float y, float radius, const Rgba& colour) {
    std::vector<Polygon> shapes;
    for (int i = 0; i < count; ++i) {
        // A step of 2.2 radii is a little more than a star's full width, so neighbours don't
        // touch.
        const float x = b.s * 0.5f + (i - (count - 1) / 2.0f) * radius * 2.2f;
        shapes.push_back(Star({x, y}, radius, radius * 0.42f, 5));
    }
    b.Metal(b.Shape(shapes), colour, b.s * 0.01f);
}

void Laurel(Badge& b, const Rgba& colour) {
    std::vector<Polygon> leaves;
    const Point centre{b.s * 0.5f, b.s * 0.47f};
    const float radius = b.s * 0.39f;
    for (int side = -1; side <= 1; side += 2)
        for (int i = 0; i < 7; ++i) {
            // y grows downwards, so pi / 2 is the bottom. Each branch climbs from 0.35 to 2.15
            // radians away from it, leaving a small gap below and a wide opening at the top.
            const float a = std::numbers::pi_v<float> / 2 + side * (0.35f + i * 0.3f);
            const Point p{centre.x + radius * std::cos(a), centre.y + radius * std::sin(a)};
            leaves.push_back(Leaf(p, b.s * 0.11f, b.s * 0.045f, a + side * 1.2f));
        }
    b.Metal(b.Shape(leaves), colour, b.s * 0.008f);
}

void Crown(Badge& b, float y, float width, int gems, const Rgba& metal, const Rgba& gem) {
    const float c = b.s * 0.5f, w = width / 2, h = width * 0.55f;
    const Mask crown = b.Shape({{{c - w, y + h},
                                 {c - w, y},
                                 {c - w * 0.5f, y + h * 0.45f},
                                 {c, y - h * 0.15f},
                                 {c + w * 0.5f, y + h * 0.45f},
                                 {c + w, y},
                                 {c + w, y + h}},
                                Disc({c - w, y}, width * 0.06f, 12),
                                Disc({c, y - h * 0.15f}, width * 0.07f, 12),
                                Disc({c + w, y}, width * 0.06f, 12)});
    b.Metal(crown, metal, b.s * 0.01f);
    std::vector<Polygon> stones;
    for (int i = 0; i < gems; ++i) {
        const float x = c + (i - (gems - 1) / 2.0f) * width * 0.22f;
        stones.push_back(Disc({x, y + h * 0.78f}, width * 0.055f, 16));
    }
    if (!stones.empty()) b.Metal(b.Shape(stones), gem, b.s * 0.004f);
}

void Rays(Badge& b, const Rgba& colour) {
    std::vector<Polygon> rays;
    const Point c{b.s * 0.5f, b.s * 0.47f};
    for (int i = 0; i < 16; ++i) {
        const float a = 2 * std::numbers::pi_v<float> * i / 16;
        const float d = 0.06f;
        rays.push_back({c,
                        {c.x + b.s * 0.5f * std::cos(a - d), c.y + b.s * 0.5f * std::sin(a - d)},
                        {c.x + b.s * 0.5f * std::cos(a + d), c.y + b.s * 0.5f * std::sin(a + d)}});
    }
    b.canvas.Fill(b.Shape(rays).Blurred(b.s * 0.01f), colour.WithAlpha(0.55f));
}

void Ribbon(Badge& b, int level) {
    const float s = b.s;
    const Mask ribbon = b.Shape({{{s * 0.18f, s * 0.78f},
                                  {s * 0.82f, s * 0.78f},
                                  {s * 0.78f, s * 0.86f},
                                  {s * 0.82f, s * 0.94f},
                                  {s * 0.18f, s * 0.94f},
                                  {s * 0.22f, s * 0.86f}}});
    b.Metal(ribbon, Darken(b.palette[1], 0.1f), s * 0.01f);
    const std::string text = std::to_string(level);
    const float height = s * 0.1f;
    const Mask digits =
        b.Shape(TextOutline(text, s * 0.5f - TextWidth(text, height) / 2, s * 0.81f, height, s * 0.026f));
    b.canvas.Fill(digits.Grown(s * 0.008f), Rgba::Hex(0x0e0f12, 0.8f));
    b.canvas.Fill(digits, Lighten(b.palette.Main(), 0.55f));
}

}  // namespace

Canvas PaintRank(int level, const mainDBTypes::ArtDescriptor& descriptor, int size) {
    level = std::clamp(level, 1, mainDBTypes::TitleCount);
    const int tier = (level - 1) / 10, step = (level - 1) % 10;
    Canvas canvas(size, size);
    Badge b{canvas, Palette::From(descriptor.palette), static_cast<float>(size)};
    const float s = b.s;
    const Rgba gold = Rgba::Hex(0xf2c14e), silver = Rgba::Hex(0xd5dbe3), ruby = Rgba::Hex(0xd63a4a);
    const Rgba trim = tier >= 2 ? gold : tier == 1 ? silver : b.palette[1];
    if (tier >= 4) Rays(b, gold);
    if (tier >= 2) Laurel(b, tier >= 3 ? gold : Mix(gold, b.palette.Main(), 0.3f));
    const Mask plate = b.Shape({Plate(tier, s)});
    canvas.Fill(plate.Blurred(s * 0.03f).Shifted(0, static_cast<int>(s * 0.02f)), {0, 0, 0, 0.45f});
    b.Metal(plate.Grown(s * (0.012f + 0.004f * tier)), trim, s * 0.008f);
    b.Metal(plate.Grown(-s * 0.02f), b.palette.Main(), 0);
    const int count = 1 + step * 3 / 10;  // 1, 1, 1, 1, 2, 2, 2, 3, 3, 3
    switch (tier) {
        case 0:
            Chevrons(b, count, s * (0.3f - 0.04f * (count - 1)));
            Pips(b, step % 3 + (step == 9 ? 1 : 0), s * 0.62f);
            break;
        case 1:
            Chevrons(b, 1 + step % 2, s * 0.46f);
            Stars(b, count, s * 0.32f, s * 0.06f, silver);
            break;
        case 2: Stars(b, count, s * 0.44f, s * (0.1f - 0.015f * (count - 1)), gold); break;
        case 3:
            Crown(b, s * 0.34f, s * 0.3f, 0, gold, ruby);
            Stars(b, count, s * 0.58f, s * 0.055f, silver);
            break;
        default: Crown(b, s * 0.36f, s * 0.38f, 1 + step / 2, gold, ruby); break;
    }
    FinishSurface(canvas, plate, descriptor.finish, descriptor.seed);
    Ribbon(b, level);
    return canvas;
}

}  // namespace art
