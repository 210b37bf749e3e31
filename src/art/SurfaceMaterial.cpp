#include "art/SurfaceMaterial.h"

#include "art/MaskPainter.h"
#include "art/ShapeRaster.h"

namespace art {

FinishLook LookOfFinish(std::string_view finish) {
    if (finish == "matte") return {0, 0.2f, 0};
    if (finish == "gloss") return {0, 0.82f, 0};
    if (finish == "metallic") return {0.75f, 0.6f, 0};
    if (finish == "holo") return {0.3f, 0.7f, 1};
    if (finish == "foil") return {0.95f, 0.75f, 0.35f};
    return {};
}

SurfaceMaterial MaterialOf(Region region, mainDBTypes::Type type) {
    if (TakesPattern(region, type)) return {0, 0.5f, true};
    switch (region) {
        case Region::Barrel:
        case Region::Sight: return {1, 0.32f, false};
        case Region::Guard:
        case Region::Detail: return {0.85f, 0.45f, false};
        case Region::Grip:
        case Region::Handle: return {0, 0.78f, false};
        default: return {0, 0.6f, false};
    }
}

Canvas PaintSurfaceMaterial(mainDBTypes::Type type, int size) {
    const WeaponShape& shape = ShapeOf(type);
    const Affine toPixels = Affine::Scale(static_cast<float>(size), static_cast<float>(size));
    Canvas canvas(size, size);
    // Back to front, as the model's parts overlap.
    for (const ShapePart& part : shape.parts) {
        const SurfaceMaterial m = MaterialOf(part.region, type);
        canvas.Fill(PartMask(part, toPixels, size, size), {m.metal, m.roughness, m.painted ? 1.0f : 0.0f, 1});
    }
    return canvas;
}

std::string SurfaceMaterialName(mainDBTypes::Type type) {
    return std::string(SurfaceMaterialPrefix) + std::string(EnumName(type));
}

}  // namespace art
