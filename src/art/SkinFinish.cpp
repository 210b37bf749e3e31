#include "art/SkinFinish.h"

#include <cmath>

#include "art/Noise.h"
#include "art/StyleMath.h"

namespace art {

namespace {

Rgba Screen(const Rgba& a, const Rgba& b) {
    return {1 - (1 - a.r) * (1 - b.r), 1 - (1 - a.g) * (1 - b.g), 1 - (1 - a.b) * (1 - b.b), a.a};
}

// A narrow bright band across the outline, as a light strip above the weapon would leave.
float Specular(const StyleContext& c, Point p, float height, float slope, float width) {
    // The crest lies where d is 0. With height 0.22 and slope 0.1 it runs from 0.17 at the left
    // end to 0.27 at the right. At a distance of one width the band has dropped to 1/e, about
    // 0.37.
    const float d = c.Height(p) - height - slope * (p.x / std::max(0.01f, c.extent.x) - 0.5f);
    return std::exp(-d * d / (width * width));
}

float Sparkle(const StyleContext& c, int x, int y, float density) {
    const int cx = x / 3, cy = y / 3;
    const float h = Noise::Hash(cx, cy, c.seed ^ 0xA5A5u);
    // Each 3 by 3 block has one hash, and only those in the top `density` share glint. At density
    // 0.06 a hash of 0.97 gives half strength.
    if (h < 1 - density) return 0;
    const float fx = static_cast<float>(x - cx * 3) - 1, fy = static_cast<float>(y - cy * 3) - 1;
    // Full at the block's centre, 0.4 beside it and zero at the corners.
    return std::max(0.0f, 1 - (std::fabs(fx) + std::fabs(fy)) * 0.6f) * (h - (1 - density)) / density;
}

}  // namespace

void ApplyFinish(Canvas& canvas, std::string_view finish, const StyleContext& c) {
    if (finish == "gloss") {
        canvas.Modify([&](int x, int y, Rgba& colour) {
            const Point p = c.Local(x, y);
            colour = Lighten(Saturate(colour, 1.1f), 0.22f * Specular(c, p, 0.22f, 0.1f, 0.09f));
        });
    } else if (finish == "metallic" || finish == "foil") {
        const bool foil = finish == "foil";
        canvas.Modify([&](int x, int y, Rgba& colour) {
            const Point p = c.Local(x, y);
            const float brushed = Noise::Smooth(p.x * 4, p.y * 320, c.seed + 17) - 0.5f;
            colour = Shade(colour, brushed * 0.16f - 0.12f * c.Height(p));
            colour = Lighten(colour, 0.38f * Specular(c, p, 0.28f, 0.35f, 0.07f));
            if (foil) colour = Lighten(colour, Sparkle(c, x, y, 0.06f));
        });
    } else if (finish == "holo") {
        canvas.Modify([&](int x, int y, Rgba& colour) {
            const Point p = c.Local(x, y);
            const float hue =
                Fract(p.x * 1.4f + c.Height(p) * 0.8f + Noise::Fractal(p.x * 3, p.y * 3, c.seed, 3) * 0.6f);
            colour = Mix(colour, Screen(colour, FromHsv(hue, 0.6f, 0.85f)), 0.42f);
            colour = Lighten(colour, 0.25f * Specular(c, p, 0.25f, 0.2f, 0.08f) + Sparkle(c, x, y, 0.03f));
        });
    } else {
        canvas.Modify([&](int x, int y, Rgba& colour) {
            const Point p = c.Local(x, y);
            colour = Shade(Saturate(colour, 0.94f), (Noise::Smooth(p.x * 200, p.y * 200, c.seed + 5) - 0.5f) * 0.04f);
        });
    }
}

}  // namespace art
