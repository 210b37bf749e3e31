#include "art/Gloss.h"

#include <cmath>

#include "art/Noise.h"
#include "art/StyleMath.h"

namespace art {

void Shine(Canvas& canvas, const Mask& mask, float strength, float position, float width) {
    const float size = static_cast<float>(canvas.Width() + canvas.Height());
    for (int y = 0; y < canvas.Height(); ++y)
        for (int x = 0; x < canvas.Width(); ++x) {
            const float m = mask.At(x, y);
            if (m <= 0) continue;
            const float d = (x + y) / size - position;
            const float band = std::exp(-d * d / (width * width)) +
                               0.5f * std::exp(-(d - width * 2) * (d - width * 2) / (width * width * 0.1f));
            canvas.Over(x, y, {1, 1, 1, 1}, m * strength * band);
        }
}

void FinishSurface(Canvas& canvas, const Mask& mask, std::string_view finish, uint32_t seed) {
    if (finish == "gloss") {
        Shine(canvas, mask, 0.35f);
        return;
    }
    const bool holo = finish == "holo", foil = finish == "foil", metallic = finish == "metallic";
    if (!holo && !foil && !metallic) return;
    const float w = static_cast<float>(canvas.Width());
    for (int y = 0; y < canvas.Height(); ++y)
        for (int x = 0; x < canvas.Width(); ++x) {
            const float m = mask.At(x, y);
            if (m <= 0) continue;
            const float u = x / w, v = y / w;
            if (holo) {
                const float hue = Fract(u * 1.2f + v * 0.7f + Noise::Fractal(u * 3, v * 3, seed, 3) * 0.5f);
                canvas.Over(x, y, FromHsv(hue, 0.55f, 1), m * 0.35f);
            } else {
                const float streak = Noise::Smooth(u * 3, v * 180, seed) - 0.5f;
                canvas.Over(x, y, streak > 0 ? Rgba{1, 1, 1, 1} : Rgba{0, 0, 0, 1}, m * std::fabs(streak) * 0.3f);
            }
            if ((holo || foil) && Noise::Hash(x / 2, y / 2, seed + 1) > (foil ? 0.965f : 0.985f))
                canvas.Over(x, y, {1, 1, 1, 1}, m * 0.8f);
        }
    Shine(canvas, mask, metallic ? 0.4f : 0.3f);
}

}  // namespace art
