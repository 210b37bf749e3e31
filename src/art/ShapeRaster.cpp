/*
 * Maps an outline's polygons into pixel space and hands them to Mask for filling. FillPart does
 * that work; the two mask builders start from a new mask of the picture's size and union parts
 * into it, so overlapping parts merge. FitShape supplies a map they can be given.
 */
#include "art/ShapeRaster.h"

#include <algorithm>

namespace art {

void FillPart(Mask& mask, const ShapePart& part, const Affine& unitToPixels, MaskOp op) {
    std::vector<Polygon> contours;
    for (const Polygon& polygon : part.polygons) contours.push_back(Transformed(polygon, unitToPixels));
    mask.Fill(contours, op);
}

Mask PartMask(const ShapePart& part, const Affine& unitToPixels, int width, int height) {
    Mask out(width, height);
    FillPart(out, part, unitToPixels, MaskOp::Union);
    return out;
}

Mask SilhouetteMask(const WeaponShape& shape, const Affine& unitToPixels, int width, int height) {
    Mask out(width, height);
    for (const ShapePart& part : shape.parts) FillPart(out, part, unitToPixels, MaskOp::Union);
    return out;
}

Affine FitShape(const WeaponShape& shape, int width, int height, float margin) {
    const auto [low, high] = shape.Bounds();
    // The 1e-4 floor keeps a flat or empty outline from dividing by zero.
    const float w = std::max(1e-4f, high.x - low.x), h = std::max(1e-4f, high.y - low.y);
    const float scale = std::min((width - 2 * margin) / w, (height - 2 * margin) / h);
    // For a 1 by 0.5 box at the origin, a 100 by 100 picture and margin 10, the scale is min(80,
    // 160) = 80 and the offsets are 10 and 30.
    const float x = (width - w * scale) / 2 - low.x * scale;
    const float y = (height - h * scale) / 2 - low.y * scale;
    return {scale, 0, 0, scale, x, y};
}

}  // namespace art
