#include "art/CollectionPainter.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <string>
#include <utility>

#include "art/Emblem.h"
#include "art/Gloss.h"
#include "art/Noise.h"
#include "art/Rng.h"
#include "art/StrokeFont.h"

namespace art {

namespace {

Polygon BadgeShape(uint32_t seed, float s) {
    const float c = s / 2;
    switch (seed % 3) {
        case 0:
            return {{s * 0.16f, s * 0.1f},
                    {s * 0.84f, s * 0.1f},
                    {s * 0.84f, s * 0.5f},
                    {c, s * 0.92f},
                    {s * 0.16f, s * 0.5f}};
        case 1: return Disc({c, c}, s * 0.42f, 72);
        default: {
            Polygon hex;
            for (int i = 0; i < 6; ++i) {
                const float a = 3.14159265f / 3 * i + 3.14159265f / 6;
                hex.push_back({c + s * 0.44f * std::cos(a), c + s * 0.44f * std::sin(a)});
            }
            return hex;
        }
    }
}

}  // namespace

std::string_view CollectionMotif(std::string_view title) {
    static constexpr std::array<std::pair<std::string_view, std::string_view>, 31> motifs{{
        {"Halloween 2019", "ghost"}, {"Halloween", "skull"},   {"New Year", "snowflake"},
        {"Winter", "snowflake"},     {"Frosty", "snowflake"},  {"Fable", "owl"},
        {"Scorpion", "cobra"},       {"Empire", "crown"},      {"Sharp", "wolf"},
        {"Rainbow", "rainbow"},      {"Furious", "bolt"},      {"Rival", "fist"},
        {"Origin", "gear"},          {"Competitive", "star"},  {"Cursed", "skull"},
        {"Travellers", "anchor"},    {"Revival", "heartbeat"}, {"Nameless", "mask"},
        {"Project Z9", "visor"},     {"Dragon", "flame"},      {"Pandora", "cube"},
        {"Legends", "starburst"},    {"Revenge", "raven"},     {"Fireborn", "flame"},
        {"Space", "comet"},          {"Assistance", "heart"},  {"Sunstrike", "burst"},
        {"Subject", "eyeball"},      {"Shine", "gem"},         {"Luxury", "ring"},
        {"Years", "crown"},
    }};
    for (const auto& [keyword, motif] : motifs)
        if (title.find(keyword) != std::string_view::npos) return motif;
    return "star";
}

std::string CollectionInitials(std::string_view title) {
    std::string out;
    size_t begin = 0;
    while (begin < title.size()) {
        size_t end = title.find(' ', begin);
        if (end == std::string_view::npos) end = title.size();
        const std::string_view word = title.substr(begin, end - begin);
        begin = end + 1;
        if (word.empty()) continue;
        const unsigned char first = static_cast<unsigned char>(word[0]);
        if (std::isdigit(first)) {
            if (out.empty()) return std::string(word);        // "2 Years": the number says it all
            out += word.size() == 4 ? word.substr(2) : word;  // a year, shortened: "H19"
        } else if (std::isalpha(first) && out.size() < 3) {
            out += static_cast<char>(std::toupper(first));
        }
    }
    return out;
}

Canvas PaintBadge(const mainDBTypes::ArtDescriptor& descriptor, int size) {
    const Palette palette = Palette::From(descriptor.palette);
    const float s = static_cast<float>(size);
    Canvas canvas(size, size);
    Mask shape(size, size);
    shape.Fill(BadgeShape(descriptor.seed, s));
    canvas.Fill(shape.Blurred(s * 0.03f).Shifted(0, static_cast<int>(s * 0.025f)), {0, 0, 0, 0.45f});
    canvas.Fill(shape.Grown(s * 0.025f), Rgba::Hex(0x0e0f12));
    canvas.Paint(shape, [&](int, int y) { return Shade(palette[1], 0.3f - 0.5f * (y / s)); });
    // A negative growth shrinks the shape, leaving a rim of the previous fill about 10 pixels wide
    // at side 256.
    const Mask field = shape.Grown(-s * 0.04f);
    canvas.Paint(field, [&](int x, int y) {
        const float n = Noise::Fractal(x / s * 4, y / s * 4, descriptor.seed, 3);
        // Shading falls from 0.22 at the top to -0.18 at the bottom, with the noise centred on
        // zero so that it mottles without shifting the overall tone.
        return Shade(palette.Main(), 0.22f - 0.4f * (y / s) + (n - 0.5f) * 0.12f);
    });
    const Emblem emblem = EmblemOf(CollectionMotif(descriptor.subject));
    // The emblem's box ends at 0.64 of the height, just above the initials placed at 0.66.
    const Affine place = Affine::UnitToBox(s * 0.25f, s * 0.14f, s * 0.5f);
    // A slightly larger dark silhouette goes down first, so the emblem keeps a visible edge
    // against the field.
    canvas.Fill(EmblemMask(emblem, place, size, size).Grown(s * 0.012f), ToneColour(Tone::Dark, palette));
    DrawEmblem(canvas, emblem, place, palette.Turned());
    const std::string initials = CollectionInitials(descriptor.subject);
    const float height = s * 0.13f;
    Mask letters(size, size);
    // Starting half the text's width left of the middle centres the initials whatever their
    // length.
    letters.Fill(TextOutline(initials, s / 2 - TextWidth(initials, height) / 2, s * 0.66f, height, s * 0.035f));
    canvas.Fill(letters.Grown(s * 0.012f), Rgba::Hex(0x0e0f12, 0.85f));
    canvas.Fill(letters, Lighten(palette.Lightest(), 0.5f));
    Shine(canvas, shape, 0.22f);
    return canvas;
}

Canvas PaintBackdrop(const mainDBTypes::ArtDescriptor& descriptor, int width, int height) {
    const Palette palette = Palette::From(descriptor.palette);
    const float w = static_cast<float>(width), h = static_cast<float>(height);
    Canvas canvas(width, height);
    const Rgba deep = Darken(palette.Darkest(), 0.45f), glow = palette.Main();
    const Point light{w * (0.3f + 0.4f * Noise::Hash(2, 3, descriptor.seed)), h * 0.35f};
    canvas.PaintAll([&](int x, int y) {
        // Distances are fractions of the width and height, so the glow stretches with the picture.
        // It has faded fully to the deep colour by d = 0.625.
        const float d = std::hypot((x - light.x) / w, (y - light.y) / h * 0.6f);
        const float n = Noise::Fractal(x / w * 3, y / h * 1.5f, descriptor.seed, 4);
        return Mix(Mix(glow, deep, std::clamp(d * 1.6f, 0.0f, 1.0f)), palette[1], (n - 0.5f) * 0.3f);
    });
    Rng rng(descriptor.seed);
    // Each spot draws radius, x, y and opacity from the generator in that order. Adding or moving
    // a draw changes the spots that follow.
    for (int i = 0; i < 26; ++i) {
        Mask spot(width, height);
        const float r = rng.Uniform(h * 0.02f, h * 0.12f);
        spot.Fill(Disc({rng.Uniform(0, w), rng.Uniform(0, h)}, r, 32));
        canvas.Fill(spot.Blurred(r * 0.3f), palette[2 + i % 3].WithAlpha(rng.Uniform(0.06f, 0.2f)));
    }
    const Emblem emblem = EmblemOf(CollectionMotif(descriptor.subject));
    // The emblem is drawn at full strength on its own canvas and then faded as a whole, so its
    // overlapping layers do not show through one another.
    Canvas faded(width, height);
    const bool right = descriptor.seed % 2 == 0;
    // Even seeds put the emblem on the right, odd ones on the left, with the same margin of 0.08
    // of the height.
    DrawEmblem(faded, emblem, Affine::UnitToBox(right ? w - h * 0.92f : h * 0.08f, h * 0.08f, h * 0.84f), palette);
    canvas.Draw(faded, Affine{}, 0.16f);
    canvas.Modify([&](int x, int y, Rgba& c) {
        const float vx = (x / w - 0.5f) * 2, vy = (y / h - 0.5f) * 2;
        // Subtracting 0.2 leaves the middle untouched. At the corners the sum is 1.2, clamped to
        // 1, for the full darkening of 0.35.
        c = Darken(c, 0.35f * std::clamp(vx * vx * 0.6f + vy * vy * 0.8f - 0.2f, 0.0f, 1.0f));
    });
    return canvas;
}

}  // namespace art
