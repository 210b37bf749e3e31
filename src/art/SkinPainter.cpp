#include "art/SkinPainter.h"

#include <algorithm>

#include "art/Noise.h"
#include "art/ShapeRaster.h"
#include "art/SkinFinish.h"
#include "art/StyleMath.h"
#include "art/WeaponShape.h"

namespace art {

namespace {

using Type = mainDBTypes::Type;

// Null means the subject doesn't parse as a type. The pointer is borrowed from ShapeOf, so callers
// must not free it.
const WeaponShape* SubjectShape(const mainDBTypes::ArtDescriptor& descriptor) {
    const auto type = ParseEnum<Type>(descriptor.subject);
    return type ? &ShapeOf(*type) : nullptr;
}

Rgba Brushed(const Rgba& metal, const StyleContext& c, Point p) {
    return Shade(metal, (Noise::Smooth(p.x * 3, p.y * 260, c.seed + 7) - 0.5f) * 0.14f);
}

// What a region looks like on this skin, given the pattern beneath it.
Rgba RegionColour(Region region, bool gear, const Rgba& pattern, const StyleContext& c, Point p) {
    const Palette& palette = c.palette;
    const Rgba gunmetal = Mix(Rgba::Hex(0x2c2f35), palette.Main(), 0.12f + 0.03f * c.detail);
    const Rgba trim = Darken(palette[1], 0.3f);
    switch (region) {
        case Region::Barrel:
        case Region::Sight: return Brushed(gunmetal, c, p);
        case Region::Detail:
            return gear ? palette.Accent() : Brushed(Mix(Rgba::Hex(0x1b1c1f), palette.Main(), 0.08f), c, p);
        case Region::Guard: return Brushed(Lighten(palette.Accent(), 0.08f), c, p);
        case Region::Grip:
        case Region::Handle: {
            const float stipple = (Noise::Smooth(p.x * 160, p.y * 160, c.seed + 11) - 0.5f) * 0.12f;
            const Rgba base = c.detail >= 2 ? Mix(Darken(pattern, 0.25f), trim, 0.4f) : trim;
            return Shade(base, stipple);
        }
        case Region::Magazine: return c.detail == 0 ? Shade(trim, 0.1f) : Shade(pattern, -0.08f);
        case Region::Frame: return Shade(pattern, -0.1f);
        case Region::Stock: return Shade(pattern, -0.04f);
        case Region::Handguard: return Shade(pattern, 0.03f);
        default: return pattern;
    }
}

void PaintRegions(Canvas& canvas, const WeaponShape& shape, const StyleContext& c, const Affine& toPixels) {
    // A copy is needed because the loop overwrites the canvas. Where parts overlap, the later one
    // starts again from the untouched pattern, so shading doesn't add up.
    const Canvas pattern = canvas;
    const bool gear = !mainDBTypes::IsGun(shape.type) && !mainDBTypes::IsKnifeClass(shape.type);
    // Either flag makes Detail parts take the accent colour instead of dark metal.
    const bool glove = shape.type == Type::Gloves || shape.type == Type::Graffity;
    for (const ShapePart& part : shape.parts) {
        if (part.region == Region::Body || part.region == Region::Blade) continue;  // the pattern itself
        const Mask mask = PartMask(part, toPixels, canvas.Width(), canvas.Height());
        canvas.Paint(mask, [&](int x, int y) {
            return RegionColour(part.region, gear || glove, pattern.At(x, y), c, c.Local(x, y));
        });
    }
}

}  // namespace

StyleContext SkinContext(const mainDBTypes::ArtDescriptor& descriptor, int size) {
    StyleContext context;
    context.palette = Palette::From(descriptor.palette);
    context.seed = descriptor.seed;
    context.detail = std::clamp(descriptor.detail, 0, 5);
    const Affine pixelsToUnit = Affine::Scale(1.0f / size, 1.0f / size);
    if (const WeaponShape* shape = SubjectShape(descriptor)) {
        const auto [low, high] = shape->Bounds();
        const float longer = std::max({high.x - low.x, high.y - low.y, 1e-3f});
        context.toLocal =
            pixelsToUnit.Then(Affine::Translate(-low.x, -low.y)).Then(Affine::Scale(1 / longer, 1 / longer));
        context.extent = {(high.x - low.x) / longer, (high.y - low.y) / longer};
    } else {
        context.toLocal = pixelsToUnit;
    }
    return context;
}

Canvas PaintSkin(const mainDBTypes::ArtDescriptor& descriptor, int size) {
    StyleContext context = SkinContext(descriptor, size);
    const WeaponShape* shape = SubjectShape(descriptor);
    if (!shape) {
        Canvas canvas(size, size);
        PaintStyle(descriptor.style, canvas, context);
        ApplyFinish(canvas, descriptor.finish, context);
        return canvas;
    }
    // Only the outline's box (and a rim for the model's sides) is ever seen: paint that part in
    // full and give the rest of the texture the main colour. A rifle's box is under half the square.
    const auto [low, high] = shape->Bounds();
    const int rim = std::max(2, size / 32);
    // At size 256 the rim is 8, so a box from x 0.1 to 0.9 gives columns 17 up to but not
    // including 239. The lower bounds on x1 and y1 keep the crop at least one pixel wide and high.
    const int x0 = std::clamp(static_cast<int>(low.x * size) - rim, 0, size - 1);
    const int y0 = std::clamp(static_cast<int>(low.y * size) - rim, 0, size - 1);
    const int x1 = std::clamp(static_cast<int>(high.x * size) + rim + 1, x0 + 1, size);
    const int y1 = std::clamp(static_cast<int>(high.y * size) + rim + 1, y0 + 1, size);
    const Affine toPart = Affine::Translate(static_cast<float>(-x0), static_cast<float>(-y0));
    // Crop pixels are first moved back to texture pixels, so the pattern falls where it would on
    // the full square. Without this it would shift by (x0, y0).
    context.toLocal = toPart.Inverse().Then(context.toLocal);
    Canvas part(x1 - x0, y1 - y0);
    PaintStyle(descriptor.style, part, context);
    // Must follow PaintStyle, since it reads the pattern from the canvas, and precede the finish,
    // whose highlights also cross the metal and grips.
    PaintRegions(part, *shape, context, Affine::Scale(static_cast<float>(size), static_cast<float>(size)).Then(toPart));
    ApplyFinish(part, descriptor.finish, context);
    Canvas canvas(size, size);
    canvas.FillAll(context.palette.Main());
    canvas.Blit(part, x0, y0);
    return canvas;
}

}  // namespace art
