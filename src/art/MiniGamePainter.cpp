#include "art/MiniGamePainter.h"

#include <array>
#include <cmath>
#include <numbers>

#include "art/Gloss.h"

namespace art {

namespace {

constexpr float Pi = std::numbers::pi_v<float>;

Mask Shape(int size, const std::vector<Polygon>& contours) {
    Mask mask(size, size);
    mask.Fill(contours);
    return mask;
}

// Call it before filling the object itself, or the shadow darkens it. The offset is cut to whole
// pixels: at 256 wide 7.68 becomes 7, and below 34 pixels wide it becomes 0, leaving just the
// blur.
void DropShadow(Canvas& canvas, const Mask& mask) {
    const float s = static_cast<float>(canvas.Width());
    canvas.Fill(mask.Blurred(s * 0.03f).Shifted(0, static_cast<int>(s * 0.03f)), {0, 0, 0, 0.45f});
}

// Eight coloured sectors, as the casino strip's cells are coloured, under a golden pointer.
void Wheel(Canvas& canvas) {
    const int n = canvas.Width();
    const float s = static_cast<float>(n);
    const Point centre{s * 0.5f, s * 0.54f};
    const std::array<Rgba, 8> sectors{Rgba::Hex(0xd43fd4), Rgba::Hex(0xd93a3a), Rgba::Hex(0x8c8c8c),
                                      Rgba::Hex(0x3a5fd9), Rgba::Hex(0x35c8d0), Rgba::Hex(0x3fbf4a),
                                      Rgba::Hex(0x2a2a2a), Rgba::Hex(0xffeb04)};
    const Mask rim = Shape(n, {Disc(centre, s * 0.42f)});
    DropShadow(canvas, rim);
    canvas.Fill(rim, Rgba::Hex(0x6b4a12));
    for (size_t i = 0; i < sectors.size(); ++i) {
        const float a0 = 2 * Pi * static_cast<float>(i) / sectors.size();
        canvas.Fill(Shape(n, {Arc(centre, s * 0.37f, s * 0.1f, a0, a0 + 2 * Pi / sectors.size(), 12)}), sectors[i]);
    }
    canvas.Fill(Shape(n, {Ring(centre, s * 0.42f, s * 0.37f)}), Rgba::Hex(0xe8aa34));
    for (int i = 0; i < 16; ++i) {
        const float a = 2 * Pi * static_cast<float>(i) / 16;
        canvas.Fill(
            Shape(n, {Disc({centre.x + std::cos(a) * s * 0.395f, centre.y + std::sin(a) * s * 0.395f}, s * 0.012f)}),
            Rgba::Hex(0xfff2c0));
    }
    const Mask hub = Shape(n, {Disc(centre, s * 0.1f)});
    canvas.Fill(hub, Rgba::Hex(0xe8aa34));
    FinishSurface(canvas, hub, "metallic", 7);
    const Mask pointer = Shape(n, {{{s * 0.42f, s * 0.04f}, {s * 0.58f, s * 0.04f}, {s * 0.5f, s * 0.2f}}});
    canvas.Fill(pointer.Grown(s * 0.012f), Rgba::Hex(0x3a2a08));
    canvas.Fill(pointer, Rgba::Hex(0xf5c842));
}

// A round arcade button with the ripples of a tap and a coin popping off it.
void TapButton(Canvas& canvas) {
    const int n = canvas.Width();
    const float s = static_cast<float>(n);
    const Point centre{s * 0.5f, s * 0.56f};
    for (int i = 0; i < 3; ++i) {
        const float r = s * (0.3f + 0.06f * static_cast<float>(i));
        canvas.Fill(Shape(n, {Ring(centre, r + s * 0.012f, r)}),
                    Rgba::Hex(0xe8aa34, 0.5f - 0.14f * static_cast<float>(i)));
    }
    const Mask base = Shape(n, {Ellipse({centre.x, centre.y + s * 0.05f}, s * 0.27f, s * 0.2f)});
    DropShadow(canvas, base);
    canvas.Fill(base, Rgba::Hex(0x7a1c1c));
    const Mask cap = Shape(n, {Ellipse(centre, s * 0.25f, s * 0.17f)});
    canvas.Fill(cap, Rgba::Hex(0xe0413a));
    canvas.Fill(Shape(n, {Ellipse({centre.x - s * 0.06f, centre.y - s * 0.06f}, s * 0.1f, s * 0.045f)}),
                Rgba::Hex(0xffffff, 0.45f));
    const Point coin{s * 0.74f, s * 0.2f};
    const Mask coinMask = Shape(n, {Disc(coin, s * 0.1f)});
    DropShadow(canvas, coinMask);
    canvas.Fill(coinMask, Rgba::Hex(0xc98a1a));
    canvas.Fill(Shape(n, {Disc(coin, s * 0.075f)}), Rgba::Hex(0xf5c842));
    canvas.Fill(Shape(n, {Star(coin, s * 0.05f, s * 0.02f, 5)}), Rgba::Hex(0xfff2c0));
    FinishSurface(canvas, coinMask, "metallic", 3);
}

// Red and white rings with a crosshair and one hit near the middle.
void Target(Canvas& canvas) {
    const int n = canvas.Width();
    const float s = static_cast<float>(n);
    const Point centre{s * 0.5f, s * 0.5f};
    const Mask board = Shape(n, {Disc(centre, s * 0.4f)});
    DropShadow(canvas, board);
    for (int i = 0; i < 5; ++i) {
        const float r = s * (0.4f - 0.075f * static_cast<float>(i));
        canvas.Fill(Shape(n, {Disc(centre, r)}), i % 2 == 0 ? Rgba::Hex(0xd93a3a) : Rgba::Hex(0xf2efe6));
    }
    const Rgba cross = Rgba::Hex(0x14161c);
    canvas.Fill(Shape(n, {Ring(centre, s * 0.47f, s * 0.445f)}), cross);
    canvas.Fill(
        Shape(n, {Box(s * 0.49f, s * 0.02f, s * 0.51f, s * 0.3f), Box(s * 0.49f, s * 0.7f, s * 0.51f, s * 0.98f),
                  Box(s * 0.02f, s * 0.49f, s * 0.3f, s * 0.51f), Box(s * 0.7f, s * 0.49f, s * 0.98f, s * 0.51f)}),
        cross);
    canvas.Fill(Shape(n, {Disc({s * 0.56f, s * 0.46f}, s * 0.028f)}), Rgba::Hex(0x1c1c1c));
}

// A bomb's body with a red display and a three-by-four keypad.
void Bomb(Canvas& canvas) {
    const int n = canvas.Width();
    const float s = static_cast<float>(n);
    const Mask body = Shape(n, {RoundBox(s * 0.14f, s * 0.18f, s * 0.86f, s * 0.9f, s * 0.06f)});
    DropShadow(canvas, body);
    canvas.Fill(body, Rgba::Hex(0x4a5a3a));
    FinishSurface(canvas, body, "matte", 11);
    canvas.Fill(
        Shape(n, {ThickLine(Curve({s * 0.7f, s * 0.18f}, {s * 0.8f, s * 0.02f}, {s * 0.92f, s * 0.1f}), s * 0.03f)}),
        Rgba::Hex(0xd93a3a));
    canvas.Fill(Shape(n, {RoundBox(s * 0.22f, s * 0.25f, s * 0.78f, s * 0.4f, s * 0.02f)}), Rgba::Hex(0x120808));
    for (int i = 0; i < 4; ++i) {
        const float x = s * (0.27f + 0.125f * static_cast<float>(i));
        canvas.Fill(Shape(n, {Box(x, s * 0.285f, x + s * 0.08f, s * 0.365f)}), Rgba::Hex(0xff4a3a));
    }
    for (int row = 0; row < 4; ++row)
        for (int column = 0; column < 3; ++column) {
            const float x = s * (0.27f + 0.17f * static_cast<float>(column));
            const float y = s * (0.45f + 0.105f * static_cast<float>(row));
            canvas.Fill(Shape(n, {RoundBox(x, y, x + s * 0.12f, y + s * 0.08f, s * 0.015f)}), Rgba::Hex(0xd8d8cc));
        }
}

// The casino's pointer: a golden wedge pointing down at the strip.
void Pointer(Canvas& canvas) {
    const int n = canvas.Width();
    const float s = static_cast<float>(n);
    const Mask wedge = Shape(n, {{{s * 0.1f, s * 0.12f}, {s * 0.9f, s * 0.12f}, {s * 0.5f, s * 0.92f}}});
    DropShadow(canvas, wedge);
    // The grown copy goes down first; what the wedge leaves uncovered is its dark outline.
    canvas.Fill(wedge.Grown(s * 0.03f), Rgba::Hex(0x3a2a08));
    canvas.Fill(wedge, Rgba::Hex(0xf5c842));
    FinishSurface(canvas, wedge, "metallic", 5);
}

// A casino cell's card, tinted by the colour of its image: white with a faint chip in the middle,
// so the blank cells at rest read as cards waiting to be dealt, and a label on top stays legible.
void Card(Canvas& canvas) {
    const int n = canvas.Width();
    const float s = static_cast<float>(n);
    canvas.FillAll({1, 1, 1, 1});
    const Point centre{s * 0.5f, s * 0.5f};
    const Rgba faint{0.92f, 0.925f, 0.945f, 1};
    canvas.Fill(Shape(n, {Ring(centre, s * 0.3f, s * 0.26f)}), faint);
    for (int i = 0; i < 8; ++i) {
        // Each notch spans 11.25 of its 45 degrees. From 0.3 to 0.26 it merges with the ring of
        // the same colour, so only the part further in stands out.
        const float a0 = 2 * Pi * static_cast<float>(i) / 8;
        canvas.Fill(Shape(n, {Arc(centre, s * 0.3f, s * 0.2f, a0, a0 + Pi / 16, 4)}), faint);
    }
    canvas.Fill(Shape(n, {Star(centre, s * 0.12f, s * 0.05f, 4, Pi / 4)}), faint);
}

}  // namespace

std::optional<Canvas> PaintMiniGame(std::string_view game, int size) {
    Canvas canvas(size, size);
    if (game == "Casino")
        Wheel(canvas);
    else if (game == "Clicker")
        TapButton(canvas);
    else if (game == "ShootingRange")
        Target(canvas);
    else if (game == "BombCode")
        Bomb(canvas);
    else if (game == "Pointer")
        Pointer(canvas);
    else if (game == "Card")
        Card(canvas);
    else
        return std::nullopt;
    return canvas;
}

}  // namespace art
