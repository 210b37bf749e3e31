#pragma once
// The painters' colour: straight (not premultiplied) red, green, blue, alpha in 0..1, with the few
// mixing rules art needs. Catalogue colours convert in from platform::Color.
#include <algorithm>
#include <vector>

#include "platform/widgets/Color.h"

namespace art {

struct Rgba {
    float r = 0, g = 0, b = 0, a = 1;

    static Rgba From(const platform::Color& c) { return {c.r, c.g, c.b, c.a}; }
    static Rgba Hex(unsigned rgb, float alpha = 1) {
        return {((rgb >> 16) & 255) / 255.0f, ((rgb >> 8) & 255) / 255.0f, (rgb & 255) / 255.0f, alpha};
    }
    Rgba WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    bool operator==(const Rgba&) const = default;
};

inline Rgba Mix(const Rgba& x, const Rgba& y, float t) {
    return {x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t, x.a + (y.a - x.a) * t};
}
inline Rgba Lighten(const Rgba& c, float t) {
    return Mix(c, {1, 1, 1, c.a}, std::clamp(t, 0.0f, 1.0f));
}  // towards white
inline Rgba Darken(const Rgba& c, float t) {
    return Mix(c, {0, 0, 0, c.a}, std::clamp(t, 0.0f, 1.0f));
}  // towards black
// > 0 lightens, < 0 darkens.
inline Rgba Shade(const Rgba& c, float amount) { return amount >= 0 ? Lighten(c, amount) : Darken(c, -amount); }
inline float Luma(const Rgba& c) { return 0.299f * c.r + 0.587f * c.g + 0.114f * c.b; }
// Hue turned by `turns` (1 = full circle), keeping lightness and saturation.
Rgba HueShift(const Rgba& c, float turns);
Rgba Saturate(const Rgba& c, float factor);
// A colour from hue, saturation, value (all 0..1).
Rgba FromHsv(float h, float s, float v, float alpha = 1);

// Palette read that never runs off the end: entries repeat from the start, an empty one is grey.
class Palette {
public:
    Palette() = default;
    explicit Palette(std::vector<Rgba> colours) : colours(std::move(colours)) {}
    static Palette From(const std::vector<platform::Color>& colours);

    Rgba operator[](size_t index) const;
    size_t Size() const { return colours.size(); }
    Rgba Main() const { return (*this)[0]; }
    // The darkest and the lightest entries, for outlines and highlights.
    Rgba Darkest() const;
    Rgba Lightest() const;
    // The entry that stands out most against the main colour.
    Rgba Accent() const;
    // The same colours starting from the second: an emblem wearing it stands out from a plate of
    // the main colour.
    Palette Turned() const;

private:
    std::vector<Rgba> colours;
};

}  // namespace art
