#include "art/RarityMark.h"

#include <numbers>

namespace art {

namespace {

using Rarity = mainDBTypes::RarityGradation;

Polygon Crown(Point c, float r) {
    return {{c.x - r, c.y + 0.6f * r}, {c.x - r, c.y - 0.5f * r}, {c.x - 0.5f * r, c.y},    {c.x, c.y - 0.8f * r},
            {c.x + 0.5f * r, c.y},     {c.x + r, c.y - 0.5f * r}, {c.x + r, c.y + 0.6f * r}};
}

Polygon Shield(Point c, float r) {
    return {{c.x - 0.85f * r, c.y - 0.8f * r},
            {c.x + 0.85f * r, c.y - 0.8f * r},
            {c.x + 0.85f * r, c.y + 0.1f * r},
            {c.x, c.y + r},
            {c.x - 0.85f * r, c.y + 0.1f * r}};
}

}  // namespace

std::vector<Polygon> RarityShape(Rarity rarity, float x, float y, float size) {
    const float r = size / 2;
    const Point c{x + r, y + r};
    switch (rarity) {
        case Rarity::Common: return {Disc(c, r * 0.42f, 24)};
        case Rarity::Uncommon:
            return {Disc({c.x - r * 0.48f, c.y}, r * 0.36f, 24), Disc({c.x + r * 0.48f, c.y}, r * 0.36f, 24)};
        case Rarity::Rare:
            return {{{c.x, c.y - 0.85f * r}, {c.x + 0.9f * r, c.y + 0.7f * r}, {c.x - 0.9f * r, c.y + 0.7f * r}}};
        case Rarity::Epic: return {{{c.x, c.y - r}, {c.x + 0.75f * r, c.y}, {c.x, c.y + r}, {c.x - 0.75f * r, c.y}}};
        case Rarity::Legendary: return {Star(c, r, r * 0.42f, 5)};
        case Rarity::Arcane: return {Star(c, r, r * 0.3f, 8, std::numbers::pi_v<float> / 8)};
        case Rarity::Gold: return {Crown(c, r)};
        case Rarity::Silver: return {Shield(c, r)};
    }
    return {Disc(c, r * 0.4f, 24)};
}

void DrawRarityMark(Canvas& canvas, Rarity rarity, const Rgba& colour, float x, float y, float size) {
    const std::vector<Polygon> shape = RarityShape(rarity, x, y, size);
    Mask mask(canvas.Width(), canvas.Height());
    mask.Fill(shape);
    // The rim grows with the sign but never falls below 1.5 pixels: size 28 gives 2, size 14 gives
    // 1.5. It lies outside the contours, so it can pass the size box.
    const float edge = std::max(1.5f, size / 14);
    canvas.Fill(mask.Grown(edge), Rgba::Hex(0x0c0d10, 0.9f));
    canvas.Fill(mask, colour);
    Mask shine = mask;
    // Taking away a copy moved down leaves only a strip along the upper edges. The shift is at
    // least one whole pixel, as 1.5 truncates to 1.
    shine.Combine(mask.Shifted(0, static_cast<int>(edge)), MaskOp::Subtract);
    canvas.Fill(shine, Rgba{1, 1, 1, 0.45f});
}

}  // namespace art
