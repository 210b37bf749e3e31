#include "art/IconPainter.h"

#include <cmath>

#include "art/RarityMark.h"
#include "art/WeaponShape.h"

namespace art {

namespace {

using Type = mainDBTypes::Type;

void Glow(Canvas& canvas, const Rgba& colour) {
    const float s = static_cast<float>(canvas.Width());
    canvas.PaintAll([&](int x, int y) {
        const float dx = (x + 0.5f - s / 2) / (s * 0.42f), dy = (y + 0.5f - s * 0.52f) / (s * 0.32f);
        // Opacity is 0.3 at the centre and about 0.03 where the scaled distance reaches 1.
        return colour.WithAlpha(0.3f * std::exp(-2.2f * (dx * dx + dy * dy)));
    });
}

void DrawCharmOnChain(Canvas& canvas, const Canvas& art) {
    const float s = static_cast<float>(canvas.Width());
    Mask chain(canvas.Width(), canvas.Height());
    chain.Fill({Ring({s * 0.5f, s * 0.1f}, s * 0.05f, s * 0.03f, 32),
                Ring({s * 0.5f, s * 0.18f}, s * 0.03f, s * 0.017f, 24),
                Ring({s * 0.5f, s * 0.235f}, s * 0.03f, s * 0.017f, 24)});
    canvas.Fill(chain.Grown(s * 0.008f), Rgba::Hex(0x15171a));
    canvas.Fill(chain, Rgba::Hex(0xc9ced6));
    const float box = s * 0.7f;
    canvas.Draw(art,
                Affine::Scale(box / art.Width(), box / art.Height()).Then(Affine::Translate((s - box) / 2, s * 0.25f)));
}

}  // namespace

Canvas PaintItemIcon(const IconRequest& request, int size) {
    Canvas canvas(size, size);
    const float s = static_cast<float>(size);
    Glow(canvas, request.rarityColour);
    // With no picture, or an empty one, the icon still gets its glow and mark, and the scales
    // below can't divide by zero.
    if (request.art && request.art->Width() > 0) {
        if (request.type == Type::Sticker) {
            const float box = s * 0.84f;
            canvas.Draw(*request.art, Affine::Scale(box / request.art->Width(), box / request.art->Height())
                                          .Then(Affine::Translate((s - box) / 2, (s - box) / 2)));
        } else if (request.type == Type::Charm) {
            DrawCharmOnChain(canvas, *request.art);
        } else {
            PaintWeapon(canvas, ShapeOf(request.type), *request.art, s * 0.09f, request.pattern);
        }
    }
    DrawRarityMark(canvas, request.rarity, request.rarityColour, s * 0.03f, s * 0.03f, s * 0.13f);
    return canvas;
}

}  // namespace art
