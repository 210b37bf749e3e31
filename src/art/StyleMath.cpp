/*
 * Reads palettes as gradients by scaling a clamped t over the gaps between entries and mixing the
 * two neighbours.
 */
#include "art/StyleMath.h"

namespace art {

Rgba Stops(const Palette& palette, float t) {
    const size_t n = std::max<size_t>(1, palette.Size());
    if (n == 1) return palette.Main();
    const float scaled = std::clamp(t, 0.0f, 1.0f) * static_cast<float>(n - 1);
    // Holding i at n - 2 keeps i + 1 valid at t = 1: three entries give i = 1 and f = 1, exactly
    // the last colour.
    const size_t i = std::min(n - 2, static_cast<size_t>(scaled));
    const float f = scaled - static_cast<float>(i);
    return Mix(palette[i], palette[i + 1], f * f * (3 - 2 * f));
}

ColourRamp::ColourRamp(const Palette& palette) {
    for (size_t i = 0; i < palette.Size(); ++i) stops.push_back(palette[i]);
    // At relies on at least one stop, so an empty palette falls back to its main colour.
    if (stops.empty()) stops.push_back(palette.Main());
    std::sort(stops.begin(), stops.end(), [](const Rgba& a, const Rgba& b) { return Luma(a) < Luma(b); });
}

Rgba ColourRamp::At(float t) const {
    if (stops.size() == 1) return stops[0];
    const float scaled = std::clamp(t, 0.0f, 1.0f) * static_cast<float>(stops.size() - 1);
    const size_t i = std::min(stops.size() - 2, static_cast<size_t>(scaled));
    return Mix(stops[i], stops[i + 1], scaled - static_cast<float>(i));
}

}  // namespace art
