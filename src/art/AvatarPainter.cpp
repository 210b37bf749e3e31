#include "art/AvatarPainter.h"

#include <cmath>
#include <numbers>

#include "art/Emblem.h"
#include "art/Noise.h"
#include "art/StyleMath.h"

namespace art {

Canvas PaintAvatar(const mainDBTypes::ArtDescriptor& descriptor, int size) {
    const Palette given = Palette::From(descriptor.palette);
    const Rgba main = given.Main();
    const Rgba light = given.Size() > 1 ? given[1] : Rgba::Hex(0xf1f1f1);
    const float s = static_cast<float>(size);
    const Point centre{s / 2, s / 2};
    Canvas canvas(size, size);
    Mask disc(size, size);
    disc.Fill(Disc(centre, s * 0.47f, 96));
    // Rays turning slowly around the centre, a different count and angle per seed.
    const int rays = 8 + static_cast<int>(descriptor.seed % 6);
    const float turn = Noise::Hash(1, 1, descriptor.seed) * 6.28f;
    canvas.Paint(disc, [&](int x, int y) {
        const float dx = x + 0.5f - centre.x, dy = y + 0.5f - centre.y;
        const float r = std::hypot(dx, dy) / (s * 0.47f);
        const float ray = std::sin(std::atan2(dy, dx) * rays + turn) > 0.6f ? 0.06f : 0.0f;
        return Shade(Darken(main, 0.2f), 0.2f - 0.45f * r + ray);
    });
    const Palette face(std::vector<Rgba>{Lighten(main, 0.3f), Darken(main, 0.15f),
                                         Saturate(HueShift(main, 0.45f), 1.4f), Rgba::Hex(0x15161a), light});
    const Affine place = Affine::UnitToBox(s * 0.15f, s * 0.15f, s * 0.7f);
    const Emblem emblem = EmblemOf(descriptor.subject);
    Mask figure = EmblemMask(emblem, place, size, size);
    figure.Combine(disc, MaskOp::Intersect);
    canvas.Fill(figure.Grown(s * 0.02f).Blurred(s * 0.01f), {0, 0, 0, 0.55f});
    Canvas portrait(size, size);
    DrawEmblem(portrait, emblem, place, face);
    portrait.Clip(disc);
    canvas.Draw(portrait, Affine{});
    Mask frame(size, size);
    frame.Fill(Ring(centre, s * 0.49f, s * 0.44f, 96));
    canvas.Fill(frame.Grown(s * 0.008f), Rgba::Hex(0x101114));
    canvas.Paint(frame, [&](int, int y) { return Shade(light, 0.1f - 0.35f * (y / s)); });
    return canvas;
}

}  // namespace art
