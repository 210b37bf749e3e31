#include "art/ItemArtPainter.h"

#include <algorithm>

#include "art/Emblem.h"
#include "art/Gloss.h"
#include "art/Noise.h"

namespace art {

namespace {

Polygon Plate(uint32_t seed, float size) {
    const float c = size / 2, r = size * 0.36f;
    switch (seed % 4) {
        case 0: return Disc({c, c}, r, 64);
        case 1: return RoundBox(c - r, c - r * 0.9f, c + r, c + r * 0.9f, r * 0.3f);
        case 2: return Star({c, c}, r * 1.1f, r * 0.86f, 14);
        default:
            return {{c - r, c - r * 0.85f},
                    {c + r, c - r * 0.85f},
                    {c + r, c + r * 0.1f},
                    {c, c + r * 1.05f},
                    {c - r, c + r * 0.1f}};
    }
}

}  // namespace

Canvas PaintSticker(const mainDBTypes::ArtDescriptor& descriptor, int size) {
    const Palette palette = Palette::From(descriptor.palette);
    const float s = static_cast<float>(size);
    const Emblem emblem = EmblemOf(descriptor.subject);
    const bool plated = descriptor.detail >= 1;
    const Affine place =
        Affine::UnitToBox(s * (plated ? 0.24f : 0.16f), s * (plated ? 0.22f : 0.16f), s * (plated ? 0.52f : 0.68f));
    Mask design = EmblemMask(emblem, place, size, size);
    Mask plate(size, size);
    if (plated) plate.Fill(Plate(descriptor.seed, s));
    Mask cut = design;
    cut.Combine(plate, MaskOp::Union);
    cut = cut.Grown(s * 0.05f);

    Canvas canvas(size, size);
    canvas.Fill(cut.Blurred(s * 0.02f).Shifted(static_cast<int>(s * 0.012f), static_cast<int>(s * 0.02f)),
                {0, 0, 0, 0.4f});
    canvas.Fill(cut, Lighten(palette.Lightest(), 0.85f));
    if (plated) {
        canvas.Fill(plate, palette.Main());
        Mask rim = plate;
        rim.Combine(plate.Grown(-s * 0.025f), MaskOp::Subtract);
        canvas.Fill(rim, palette.Size() > 2 ? palette[2] : palette.Accent());
    }
    canvas.Fill(design.Grown(s * 0.012f), ToneColour(Tone::Dark, palette));
    DrawEmblem(canvas, emblem, place, plated ? palette.Turned() : palette);
    FinishSurface(canvas, cut, descriptor.finish, descriptor.seed);
    return canvas;
}

Canvas PaintCharm(const mainDBTypes::ArtDescriptor& descriptor, int size) {
    const Palette palette = Palette::From(descriptor.palette);
    const float s = static_cast<float>(size);
    const Emblem emblem = EmblemOf(descriptor.subject);
    const Affine place = Affine::UnitToBox(s * 0.12f, s * 0.12f, s * 0.76f);
    const Mask shape = EmblemMask(emblem, place, size, size);
    Canvas canvas(size, size);
    canvas.Fill(shape.Grown(s * 0.018f), ToneColour(Tone::Dark, palette));
    DrawEmblem(canvas, emblem, place, palette);
    // A soft rounded light from the upper left makes the flat shape read as a small solid object.
    const Mask inner = shape.Grown(-s * 0.05f).Blurred(s * 0.05f);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            const float m = shape.At(x, y);
            if (m <= 0) continue;
            // Near 0 deep inside the shape and rising towards its outline, so the darkening
            // gathers at the rim, with at most 0.35 opacity.
            const float edge = 1 - inner.At(x, y);
            canvas.Over(x, y, {0, 0, 0, 1}, m * edge * 0.35f);
        }
    Mask glint(size, size);
    glint.Fill(Ellipse({s * 0.36f, s * 0.3f}, s * 0.12f, s * 0.06f, 32));
    // Clipped before the blur, so the highlight follows the outline yet keeps a soft edge.
    glint.Combine(shape, MaskOp::Intersect);
    canvas.Fill(glint.Blurred(s * 0.02f), {1, 1, 1, 0.55f});
    FinishSurface(canvas, shape, descriptor.finish, descriptor.seed);
    return canvas;
}

}  // namespace art
