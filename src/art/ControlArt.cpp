#include "art/ControlArt.h"

#include "art/Canvas.h"
#include "art/Geometry.h"
#include "art/Mask.h"

namespace art {

namespace {

struct ControlColours {
    Rgba top, bottom, rim, glyph;
};

constexpr float Corner = 0.22f;  // of the height

Mask Shape(int width, int height, const std::vector<Polygon>& contours) {
    Mask mask(width, height);
    mask.Fill(contours);
    return mask;
}

// A lidded case seen from the front: body, lid band and a clasp.
std::vector<Polygon> CaseGlyph(float x, float y, float s) {
    return {RoundBox(x, y + s * 0.18f, x + s * 1.3f, y + s, s * 0.1f)};
}
void DrawCaseDetails(Canvas& canvas, float x, float y, float s, const Rgba& cut) {
    const int w = canvas.Width(), h = canvas.Height();
    canvas.Fill(Shape(w, h, {Box(x, y + s * 0.42f, x + s * 1.3f, y + s * 0.5f)}), cut);
    canvas.Fill(Shape(w, h, {RoundBox(x + s * 0.52f, y + s * 0.34f, x + s * 0.78f, y + s * 0.62f, s * 0.05f)}), cut);
    canvas.Fill(Shape(w, h, {RoundBox(x + s * 0.45f, y, x + s * 0.85f, y + s * 0.24f, s * 0.06f)}), cut);
}

// A parcel: its lid wider than the body, a tape band down the middle.
std::vector<Polygon> BoxGlyph(float x, float y, float s) {
    return {RoundBox(x, y, x + s * 1.3f, y + s * 0.3f, s * 0.05f),
            Box(x + s * 0.08f, y + s * 0.3f, x + s * 1.22f, y + s)};
}
void DrawBoxDetails(Canvas& canvas, float x, float y, float s, const Rgba& cut) {
    const int w = canvas.Width(), h = canvas.Height();
    canvas.Fill(Shape(w, h, {Box(x + s * 0.08f, y + s * 0.3f, x + s * 1.22f, y + s * 0.38f)}), cut);
    canvas.Fill(Shape(w, h, {Box(x + s * 0.56f, y, x + s * 0.74f, y + s)}), cut);
}

platform::PixelImage PaintControl(const ControlColours& colours, bool box) {
    Canvas canvas(ControlArtWidth, ControlArtHeight);
    const float w = ControlArtWidth, h = ControlArtHeight, r = h * Corner;
    const Mask body = Shape(ControlArtWidth, ControlArtHeight, {RoundBox(0, 0, w, h, r, 8)});
    canvas.Fill(body, colours.rim);
    const Mask face = Shape(ControlArtWidth, ControlArtHeight, {RoundBox(4, 4, w - 4, h - 4, r - 3, 8)});
    canvas.Paint(face, [&](int, int y) { return Mix(colours.top, colours.bottom, static_cast<float>(y) / h); });
    // A soft sheen on the upper half, as light catching a raised control.
    const Mask sheen = Shape(ControlArtWidth, ControlArtHeight, {RoundBox(10, 8, w - 10, h * 0.45f, r * 0.7f, 8)});
    canvas.Fill(sheen, {1, 1, 1, 0.12f});
    const float s = h * 0.46f, x = h * 0.4f, y = (h - s) / 2;
    const std::vector<Polygon> glyph = box ? BoxGlyph(x, y, s) : CaseGlyph(x, y, s);
    canvas.Fill(Shape(ControlArtWidth, ControlArtHeight, glyph), colours.glyph);
    if (box)
        DrawBoxDetails(canvas, x, y, s, colours.bottom);
    else
        DrawCaseDetails(canvas, x, y, s, colours.bottom);
    return canvas.ToPixels();
}

}  // namespace

std::optional<platform::PixelImage> MakeControlArt(std::string_view name) {
    if (name == "ui/button-open-case")
        return PaintControl({Rgba::Hex(0xd9962a), Rgba::Hex(0x8f5a12), Rgba::Hex(0x5a3808), Rgba::Hex(0xffe3a6, 0.9f)},
                            false);
    if (name == "ui/button-open-box")
        return PaintControl({Rgba::Hex(0x8d9aa8), Rgba::Hex(0x4d5763), Rgba::Hex(0x2c333b), Rgba::Hex(0xe8eef4, 0.9f)},
                            true);
    return std::nullopt;
}

}  // namespace art
