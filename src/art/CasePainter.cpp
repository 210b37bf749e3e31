#include "art/CasePainter.h"

#include <cmath>

#include "art/Gloss.h"
#include "art/Noise.h"
#include "art/StyleMath.h"

namespace art {

namespace {

using CaseType = mainDBTypes::CaseType;

// Holds the canvas by reference, so a Look must not outlive the canvas it was built on.
struct Look {
    Canvas& canvas;
    Palette palette;
    float s;
    uint32_t seed;

    // The mask takes the canvas's own size because Canvas::Paint returns without painting when the
    // two differ.
    Mask Shape(const std::vector<Polygon>& contours) const {
        Mask mask(canvas.Width(), canvas.Height());
        mask.Fill(contours);
        return mask;
    }
    // Fills with a colour that darkens from top to bottom between the given heights.
    void Body(const Mask& mask, const Rgba& colour, float top, float bottom, float range = 0.3f) {
        canvas.Paint(mask, [&](int, int y) {
            // t runs from 0 at top to 1 at bottom, so the default range of 0.3 shades from +0.15
            // to -0.15. The floor of one pixel keeps a flat span from dividing by zero.
            const float t = std::clamp((y - top) / std::max(1.0f, bottom - top), 0.0f, 1.0f);
            return Shade(colour, range * (0.5f - t));
        });
    }
    // Fills the whole grown shape, not just a ring, so it has to come before the shape's own fill,
    // which then leaves only the rim showing.
    void Outline(const Mask& mask, float width) { canvas.Fill(mask.Grown(width), Rgba::Hex(0x0e0f12)); }
};

void Shadow(Look& look, const Mask& mask) {
    // The shift is cut to whole pixels: at side 256, 7.68 becomes 7, and below side 34 the shadow
    // no longer drops at all.
    look.canvas.Fill(mask.Blurred(look.s * 0.03f).Shifted(0, static_cast<int>(look.s * 0.03f)), {0, 0, 0, 0.45f});
}

void PlaceBadge(Look& look, const Canvas& badge, float cx, float cy, float box) {
    if (badge.Width() == 0) return;
    look.canvas.Draw(
        badge,
        Affine::Scale(box / badge.Width(), box / badge.Height()).Then(Affine::Translate(cx - box / 2, cy - box / 2)));
}

void WeaponCase(Look& look, const Canvas& badge) {
    const float s = look.s;
    const Mask handle = look.Shape({Arc({s * 0.5f, s * 0.3f}, s * 0.13f, s * 0.085f, 3.14159f, 6.28318f, 24)});
    const Mask body = look.Shape({RoundBox(s * 0.1f, s * 0.28f, s * 0.9f, s * 0.84f, s * 0.07f)});
    Shadow(look, body);
    look.Outline(handle, s * 0.012f);
    look.canvas.Fill(handle, Darken(look.palette[2], 0.4f));
    look.Outline(body, s * 0.014f);
    look.Body(body, look.palette.Main(), s * 0.28f, s * 0.84f);
    const Mask lid = look.Shape({RoundBox(s * 0.1f, s * 0.28f, s * 0.9f, s * 0.45f, s * 0.07f)});
    look.Body(lid, Lighten(look.palette.Main(), 0.1f), s * 0.28f, s * 0.45f, 0.2f);
    look.canvas.Fill(look.Shape({Box(s * 0.1f, s * 0.445f, s * 0.9f, s * 0.465f)}), Darken(look.palette.Main(), 0.5f));
    const Rgba metal = look.palette[1];
    for (float x : {0.22f, 0.78f}) {
        const Mask latch = look.Shape({RoundBox(s * (x - 0.05f), s * 0.41f, s * (x + 0.05f), s * 0.52f, s * 0.015f)});
        look.Outline(latch, s * 0.008f);
        look.Body(latch, metal, s * 0.41f, s * 0.52f, 0.5f);
    }
    for (float x : {0.1f, 0.9f})
        for (float y : {0.28f, 0.84f})
            look.canvas.Fill(look.Shape({Disc({s * x, s * y}, s * 0.05f, 24)}), Darken(look.palette[2], 0.2f));
    PlaceBadge(look, badge, s * 0.5f, s * 0.64f, s * 0.3f);
    Shine(look.canvas, body, 0.18f);
}

void Crate(Look& look, const Canvas& badge) {
    const float s = look.s;
    const Mask body = look.Shape({Box(s * 0.13f, s * 0.18f, s * 0.87f, s * 0.86f)});
    Shadow(look, body);
    look.Outline(body, s * 0.014f);
    const Rgba wood = Mix(look.palette.Main(), Rgba::Hex(0x8a5a2b), 0.45f);
    look.canvas.Paint(body, [&](int x, int y) {
        const float grain = Noise::Smooth(x * 0.05f, y * 0.6f, look.seed) - 0.5f;
        const int plank = static_cast<int>((y - s * 0.18f) / (s * 0.136f));
        return Shade(wood, grain * 0.2f + (plank % 2 ? -0.06f : 0.04f));
    });
    for (int i = 1; i < 5; ++i) {
        const float y = s * (0.18f + 0.136f * i);
        look.canvas.Fill(look.Shape({Box(s * 0.13f, y - s * 0.006f, s * 0.87f, y + s * 0.006f)}), Darken(wood, 0.5f));
    }
    const Rgba brace = Darken(wood, 0.25f);
    const Mask braces = look.Shape({ThickLine({{s * 0.17f, s * 0.22f}, {s * 0.83f, s * 0.82f}}, s * 0.07f),
                                    ThickLine({{s * 0.83f, s * 0.22f}, {s * 0.17f, s * 0.82f}}, s * 0.07f)});
    look.Outline(braces, s * 0.006f);
    look.canvas.Fill(braces, brace);
    const Rgba metal = look.palette[1];
    for (float x : {0.13f, 0.75f})
        for (float y : {0.18f, 0.74f}) {
            const Mask bracket = look.Shape({Box(s * x, s * y, s * (x + 0.12f), s * (y + 0.12f))});
            look.Body(bracket, metal, s * y, s * (y + 0.12f), 0.5f);
            look.canvas.Fill(look.Shape({Disc({s * (x + 0.06f), s * (y + 0.06f)}, s * 0.015f, 12)}),
                             Darken(metal, 0.5f));
        }
    PlaceBadge(look, badge, s * 0.5f, s * 0.52f, s * 0.34f);
}

void FoilPack(Look& look, const Canvas& badge) {
    const float s = look.s;
    Polygon pack;
    const int teeth = 12;
    for (int i = 0; i <= teeth * 2; ++i)
        pack.push_back({s * (0.2f + 0.6f * i / (teeth * 2)), s * (i % 2 ? 0.1f : 0.13f)});
    for (int i = teeth * 2; i >= 0; --i)
        pack.push_back({s * (0.2f + 0.6f * i / (teeth * 2)), s * (i % 2 ? 0.9f : 0.87f)});
    const Mask body = look.Shape({pack});
    Shadow(look, body);
    look.Outline(body, s * 0.012f);
    look.canvas.Paint(body, [&](int x, int y) {
        const float t = (x + y) / (2 * s);
        return Shade(Stops(look.palette, Fract(t * 1.5f)), 0.25f * std::sin(t * 18));
    });
    const Rgba seam = Darken(look.palette.Main(), 0.35f);
    look.canvas.Fill(
        look.Shape({Box(s * 0.2f, s * 0.15f, s * 0.8f, s * 0.18f), Box(s * 0.2f, s * 0.82f, s * 0.8f, s * 0.85f)}),
        seam);
    look.canvas.Fill(look.Shape({{{s * 0.8f, s * 0.2f}, {s * 0.76f, s * 0.22f}, {s * 0.8f, s * 0.24f}}}),
                     Rgba::Hex(0x0e0f12));
    PlaceBadge(look, badge, s * 0.5f, s * 0.5f, s * 0.38f);
    FinishSurface(look.canvas, body, "metallic", look.seed);
}

void Pouch(Look& look, const Canvas& badge) {
    const float s = look.s;
    std::vector<Point> outline = Curve({s * 0.38f, s * 0.3f}, {s * 0.02f, s * 0.55f}, {s * 0.2f, s * 0.84f}, 16);
    const std::vector<Point> bottom = Curve({s * 0.22f, s * 0.86f}, {s * 0.5f, s * 0.96f}, {s * 0.78f, s * 0.86f}, 12);
    const std::vector<Point> right = Curve({s * 0.8f, s * 0.84f}, {s * 0.98f, s * 0.55f}, {s * 0.62f, s * 0.3f}, 16);
    outline.insert(outline.end(), bottom.begin(), bottom.end());
    outline.insert(outline.end(), right.begin(), right.end());
    const Mask sack = look.Shape({outline});
    const Mask neck = look.Shape({{{s * 0.36f, s * 0.31f},
                                   {s * 0.3f, s * 0.12f},
                                   {s * 0.42f, s * 0.18f},
                                   {s * 0.5f, s * 0.1f},
                                   {s * 0.58f, s * 0.18f},
                                   {s * 0.7f, s * 0.12f},
                                   {s * 0.64f, s * 0.31f}}});
    Mask all = sack;
    all.Combine(neck, MaskOp::Union);
    Shadow(look, all);
    look.Outline(all, s * 0.012f);
    look.Body(neck, Lighten(look.palette.Main(), 0.1f), s * 0.1f, s * 0.31f);
    look.canvas.Paint(sack, [&](int x, int y) {
        const float fold = std::sin((x - s * 0.5f) / s * 14 + (y / s) * 3) * 0.06f;
        const float t = std::clamp((y - s * 0.3f) / (s * 0.6f), 0.0f, 1.0f);
        return Shade(look.palette.Main(), 0.12f - 0.3f * t + fold);
    });
    const Mask cord = look.Shape({RoundBox(s * 0.33f, s * 0.28f, s * 0.67f, s * 0.34f, s * 0.03f),
                                  ThickLine({{s * 0.6f, s * 0.33f}, {s * 0.66f, s * 0.46f}}, s * 0.025f),
                                  Disc({s * 0.66f, s * 0.47f}, s * 0.03f, 16)});
    look.Outline(cord, s * 0.006f);
    look.canvas.Fill(cord, look.palette[2]);
    PlaceBadge(look, badge, s * 0.5f, s * 0.62f, s * 0.32f);
    Shine(look.canvas, sack, 0.12f);
}

}  // namespace

Canvas PaintCase(CaseType kind, const mainDBTypes::ArtDescriptor& descriptor, const Canvas& badge, int size) {
    Canvas canvas(size, size);
    Look look{canvas, Palette::From(descriptor.palette), static_cast<float>(size), descriptor.seed};
    switch (kind) {
        case CaseType::Box: Crate(look, badge); break;
        case CaseType::StickerPack: FoilPack(look, badge); break;
        case CaseType::CharmPack: Pouch(look, badge); break;
        default: WeaponCase(look, badge); break;
    }
    return canvas;
}

}  // namespace art
