#include "art/CurrencyPainter.h"

#include "art/Gloss.h"

namespace art {

namespace {

Mask Shape(int size, const std::vector<Polygon>& contours) {
    Mask mask(size, size);
    mask.Fill(contours);
    return mask;
}

void Ingot(Canvas& canvas, const Palette& palette, uint32_t seed) {
    const int n = canvas.Width();
    const float s = static_cast<float>(n);
    const Mask top =
        Shape(n, {{{s * 0.3f, s * 0.3f}, {s * 0.78f, s * 0.3f}, {s * 0.7f, s * 0.44f}, {s * 0.22f, s * 0.44f}}});
    const Mask front =
        Shape(n, {{{s * 0.22f, s * 0.44f}, {s * 0.7f, s * 0.44f}, {s * 0.8f, s * 0.72f}, {s * 0.1f, s * 0.72f}}});
    const Mask side =
        Shape(n, {{{s * 0.78f, s * 0.3f}, {s * 0.92f, s * 0.6f}, {s * 0.8f, s * 0.72f}, {s * 0.7f, s * 0.44f}}});
    Mask all = top;
    all.Combine(front, MaskOp::Union);
    all.Combine(side, MaskOp::Union);
    canvas.Fill(all.Blurred(s * 0.04f).Shifted(0, static_cast<int>(s * 0.04f)), {0, 0, 0, 0.45f});
    canvas.Fill(all.Grown(s * 0.02f), Darken(palette[1], 0.5f));
    canvas.Fill(top, Lighten(palette.Main(), 0.35f));
    canvas.Fill(front, palette.Main());
    canvas.Fill(side, palette[1]);
    const Mask star = Shape(n, {Star({s * 0.45f, s * 0.585f}, s * 0.11f, s * 0.045f, 5)});
    canvas.Fill(star.Grown(s * 0.012f), Darken(palette.Main(), 0.25f));
    canvas.Fill(star, Lighten(palette.Main(), 0.3f));
    FinishSurface(canvas, all, "metallic", seed);
}

void CoinStack(Canvas& canvas, const Palette& palette, uint32_t seed) {
    const int n = canvas.Width();
    const float s = static_cast<float>(n);
    const Rgba edge = palette[1];
    for (int i = 2; i >= 0; --i) {
        const float cy = s * (0.7f - 0.1f * i);
        const Mask rim = Shape(n, {Ellipse({s * 0.5f, cy + s * 0.04f}, s * 0.36f, s * 0.16f, 48),
                                   Box(s * 0.14f, cy, s * 0.86f, cy + s * 0.04f)});
        const Mask face = Shape(n, {Ellipse({s * 0.5f, cy}, s * 0.36f, s * 0.16f, 48)});
        if (i == 2) canvas.Fill(rim.Blurred(s * 0.04f).Shifted(0, static_cast<int>(s * 0.03f)), {0, 0, 0, 0.4f});
        canvas.Fill(rim.Grown(s * 0.015f), Darken(edge, 0.55f));
        canvas.Fill(rim, edge);
        canvas.Fill(face, palette.Main());
        canvas.Fill(Shape(n, {Ellipse({s * 0.5f, cy}, s * 0.28f, s * 0.12f, 48)}), Lighten(palette.Main(), 0.2f));
        canvas.Fill(Shape(n, {Ellipse({s * 0.5f, cy}, s * 0.16f, s * 0.065f, 32)}), Darken(palette.Main(), 0.15f));
        FinishSurface(canvas, face, "metallic", seed + i);
    }
}

}  // namespace

Canvas PaintCurrency(const mainDBTypes::ArtDescriptor& descriptor, int size) {
    Canvas canvas(size, size);
    const Palette palette = Palette::From(descriptor.palette);
    if (descriptor.subject == "Coin")
        CoinStack(canvas, palette, descriptor.seed);
    else
        Ingot(canvas, palette, descriptor.seed);
    return canvas;
}

}  // namespace art
