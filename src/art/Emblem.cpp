#include "art/Emblem.h"

#include <algorithm>
#include <cctype>
#include <string>

namespace art {

namespace {

std::string Key(std::string_view motif) {
    std::string key;
    for (char c : motif)
        if (std::isalnum(static_cast<unsigned char>(c)))
            key += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return key;
}

Mask LayerMask(const EmblemLayer& layer, const Affine& map, int width, int height) {
    std::vector<Polygon> shapes, cuts;
    for (const Polygon& p : layer.shapes) shapes.push_back(Transformed(p, map));
    for (const Polygon& p : layer.cuts) cuts.push_back(Transformed(p, map));
    Mask mask(width, height);
    mask.Fill(shapes);
    // Cuts come off after all of the layer's shapes are in, so they also bite into shapes added
    // after them; other layers are untouched.
    if (!cuts.empty()) mask.Fill(cuts, MaskOp::Subtract);
    return mask;
}

}  // namespace

Emblem EmblemOf(std::string_view motif) {
    const std::string key = Key(motif);
    if (Emblem creature = CreatureEmblem(key); !creature.layers.empty()) return creature;
    return SymbolEmblem(key);
}

Rgba ToneColour(Tone tone, const Palette& palette) {
    switch (tone) {
        case Tone::Main: return palette.Main();
        case Tone::Second: return palette[1];
        case Tone::Accent: return palette.Size() > 2 ? palette[2] : palette.Accent();
        case Tone::Dark: return Darken(palette.Darkest(), 0.55f);
        case Tone::Light: return Lighten(palette.Lightest(), 0.65f);
    }
    return palette.Main();
}

Mask EmblemMask(const Emblem& emblem, const Affine& unitToPixels, int width, int height) {
    Mask out(width, height);
    for (const EmblemLayer& layer : emblem.layers)
        out.Combine(LayerMask(layer, unitToPixels, width, height), MaskOp::Union);
    return out;
}

void DrawEmblem(Canvas& canvas, const Emblem& emblem, const Affine& unitToPixels, const Palette& palette) {
    const float top = unitToPixels.Apply({0, 0}).y, bottom = unitToPixels.Apply({1, 1}).y;
    for (const EmblemLayer& layer : emblem.layers) {
        const Mask mask = LayerMask(layer, unitToPixels, canvas.Width(), canvas.Height());
        const Rgba colour = ToneColour(layer.tone, palette);
        // A little light from above keeps the flat shapes from looking pasted on.
        canvas.Paint(mask, [&](int, int y) {
            // t runs from 0 at the box's top to 1 at its bottom, so the shade goes from +0.12 to
            // -0.12; the floor of 1 prevents a division by zero.
            const float t = std::clamp((y - top) / std::max(1.0f, bottom - top), 0.0f, 1.0f);
            return Shade(colour, 0.12f - 0.24f * t);
        });
    }
}

}  // namespace art
