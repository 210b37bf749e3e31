#include "art/WeaponPainter.h"

#include <algorithm>
#include <cmath>

#include "art/ShapeRaster.h"

namespace art {

namespace {

Rgba SkinAt(const Canvas& skin, Point unit) {
    return skin.Sample(unit.x * skin.Width(), unit.y * skin.Height(), Wrap::Clamp).WithAlpha(1);
}

Rgba WithPattern(const Rgba& colour, const PatternLayer& pattern, Point unit) {
    const Rgba over =
        pattern.overlay.Sample(unit.x * pattern.overlay.Width(), unit.y * pattern.overlay.Height(), Wrap::Repeat);
    const float through = Luma(pattern.mask.Sample(unit.x * pattern.mask.Width(), unit.y * pattern.mask.Height()));
    return Mix(colour, over.WithAlpha(1), std::clamp(over.a * through, 0.0f, 1.0f));
}

}  // namespace

void PaintWeapon(Canvas& out, const WeaponShape& shape, const Canvas& skin, float margin,
                 const std::optional<PatternLayer>& pattern) {
    const int width = out.Width(), height = out.Height();
    const Affine fit = FitShape(shape, width, height, margin);
    const Affine toUnit = fit.Inverse();
    const float unit = static_cast<float>(std::min(width, height)) / 256.0f;
    const Mask silhouette = SilhouetteMask(shape, fit, width, height);
    const Mask outline = silhouette.Dilated(std::max(1, static_cast<int>(std::lround(2 * unit))));
    out.Fill(outline.Blurred(4 * unit).Shifted(static_cast<int>(3 * unit), static_cast<int>(6 * unit)),
             {0, 0, 0, 0.5f});
    out.Fill(outline, Rgba::Hex(0x101215));

    const auto [low, high] = shape.Bounds();
    const float top = fit.Apply(low).y, bottom = fit.Apply(high).y;
    const int lift = std::max(1, static_cast<int>(std::lround(2 * unit)));
    for (const ShapePart& part : shape.parts) {
        const Mask mask = PartMask(part, fit, width, height);
        out.Paint(mask, [&](int x, int y) {
            const Point u = toUnit.Apply({x + 0.5f, y + 0.5f});
            Rgba colour = SkinAt(skin, u);
            if (pattern) colour = WithPattern(colour, *pattern, u);
            // Neighbours a little above and below tell top edges (lit) from bottom edges (shaded);
            // the weakest neighbour darkens the rim, which keeps parts apart where they overlap.
            const float above = mask.At(x, y - lift), below = mask.At(x, y + lift);
            const float bevel = (below - above) * 0.7f;
            const float rim = 1 - std::min({above, below, mask.At(x - lift, y), mask.At(x + lift, y)});
            const float fall = std::clamp((y - top) / std::max(1.0f, bottom - top), 0.0f, 1.0f);
            colour = Shade(colour, 0.55f * bevel + 0.1f - 0.22f * fall);
            return Darken(colour, rim * 0.45f);
        });
    }
}

}  // namespace art
