#include "art/MaskPainter.h"

#include "art/ShapeRaster.h"
#include "art/WeaponShape.h"

namespace art {

bool TakesPattern(Region region, mainDBTypes::Type type) {
    switch (region) {
        case Region::Body:
        case Region::Stock:
        case Region::Handguard:
        case Region::Magazine:
        case Region::Frame:
        case Region::Blade: return true;
        case Region::Detail: return type == mainDBTypes::Type::Sticker;
        case Region::Handle: return type == mainDBTypes::Type::Gloves;
        default: return false;
    }
}

Mask PatternCoverage(mainDBTypes::Type type, int size) {
    const WeaponShape& shape = ShapeOf(type);
    const Affine toPixels = Affine::Scale(static_cast<float>(size), static_cast<float>(size));
    Mask coverage(size, size);
    // Parts are back to front: a part that takes no pattern hides the pattern of those behind it.
    for (const ShapePart& part : shape.parts)
        FillPart(coverage, part, toPixels, TakesPattern(part.region, type) ? MaskOp::Union : MaskOp::Subtract);
    // Soft edges, but never past the outline: the blurred mask is cut back to the sharp one.
    Mask soft = coverage.Blurred(1.2f * size / 256);
    soft.Combine(coverage, MaskOp::Intersect);
    return soft;
}

Canvas PaintPatternMask(mainDBTypes::Type type, int size) {
    const Mask coverage = PatternCoverage(type, size);
    Canvas canvas(size, size);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            const float v = coverage.At(x, y);
            canvas.Set(x, y, {v, v, v, 1});
        }
    return canvas;
}

}  // namespace art
