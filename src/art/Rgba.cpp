#include "art/Rgba.h"

#include <algorithm>
#include <cmath>

namespace art {

Rgba FromHsv(float h, float s, float v, float alpha) {
    h = h - std::floor(h);
    const float sector = h * 6;
    const int i = static_cast<int>(sector) % 6;
    const float f = sector - std::floor(sector);
    const float p = v * (1 - s), q = v * (1 - s * f), t = v * (1 - s * (1 - f));
    switch (i) {
        case 0: return {v, t, p, alpha};
        case 1: return {q, v, p, alpha};
        case 2: return {p, v, t, alpha};
        case 3: return {p, q, v, alpha};
        case 4: return {t, p, v, alpha};
        default: return {v, p, q, alpha};
    }
}

Rgba HueShift(const Rgba& c, float turns) {
    const float maxC = std::max({c.r, c.g, c.b}), minC = std::min({c.r, c.g, c.b});
    const float delta = maxC - minC;
    float hue = 0;
    if (delta > 0) {
        if (maxC == c.r)
            hue = std::fmod((c.g - c.b) / delta + 6, 6.0f);
        else if (maxC == c.g)
            hue = (c.b - c.r) / delta + 2;
        else
            hue = (c.r - c.g) / delta + 4;
        hue /= 6;
    }
    const float saturation = maxC > 0 ? delta / maxC : 0;
    return FromHsv(hue + turns, saturation, maxC, c.a);
}

Rgba Saturate(const Rgba& c, float factor) {
    // Channels move away from or towards the grey of equal luma: factor 0 gives grey, 1 changes
    // nothing, and more strengthens the colour until a channel clamps.
    const float grey = Luma(c);
    auto channel = [&](float v) { return std::clamp(grey + (v - grey) * factor, 0.0f, 1.0f); };
    return {channel(c.r), channel(c.g), channel(c.b), c.a};
}

Palette Palette::From(const std::vector<platform::Color>& colours) {
    std::vector<Rgba> out;
    for (const platform::Color& c : colours) out.push_back(Rgba::From(c));
    return Palette(std::move(out));
}

Rgba Palette::operator[](size_t index) const {
    if (colours.empty()) return {0.5f, 0.5f, 0.5f, 1};
    return colours[index % colours.size()];
}

Rgba Palette::Darkest() const {
    Rgba best = (*this)[0];
    for (const Rgba& c : colours)
        if (Luma(c) < Luma(best)) best = c;
    return best;
}

Rgba Palette::Lightest() const {
    Rgba best = (*this)[0];
    for (const Rgba& c : colours)
        if (Luma(c) > Luma(best)) best = c;
    return best;
}

Rgba Palette::Accent() const {
    const Rgba main = Main();
    Rgba best = colours.size() > 1 ? colours[1] : Lighten(main, 0.5f);
    // Starting below zero lets the second entry win even if it equals the main colour. On a tie
    // the earlier entry stays.
    float bestDistance = -1;
    for (size_t i = 1; i < colours.size(); ++i) {
        const Rgba& c = colours[i];
        const float distance = std::fabs(c.r - main.r) + std::fabs(c.g - main.g) + std::fabs(c.b - main.b);
        if (distance > bestDistance) {
            bestDistance = distance;
            best = c;
        }
    }
    return best;
}

Palette Palette::Turned() const {
    std::vector<Rgba> turned;
    // The index runs one past the end and wraps, so A, B, C becomes B, C, A. An empty palette
    // becomes a single grey.
    for (size_t i = 1; i <= std::max<size_t>(1, Size()); ++i) turned.push_back((*this)[i]);
    return Palette(std::move(turned));
}

}  // namespace art
