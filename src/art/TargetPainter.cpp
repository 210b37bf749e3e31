#include <cmath>

#include "art/Noise.h"
#include "art/RangeAndBombPainters.h"

namespace art {

namespace {

// Wood for stands and posts, with a faint grain along its length.
void PaintWood(Canvas& canvas, const Polygon& shape, uint32_t seed) {
    Mask mask(canvas.Width(), canvas.Height());
    mask.Fill(shape);
    const Rgba wood = Rgba::Hex(0x8a5a32);
    canvas.Paint(mask, [&](int x, int y) {
        // Noise coordinates are squeezed seven times less across x than along y, so streaks run
        // vertically on the canvas. The seed differs per post, so a target's two legs don't share
        // a grain.
        return Shade(wood, 0.25f * (Noise::Value(static_cast<float>(x) / 2, static_cast<float>(y) / 14, seed) - 0.5f));
    });
}

void FillShape(Canvas& canvas, const Polygon& shape, const Rgba& colour) {
    Mask mask(canvas.Width(), canvas.Height());
    mask.Fill(shape);
    canvas.Fill(mask, colour);
}

// A soft dark shadow under the whole target, so it stands off any background.
void AddOutline(Canvas& canvas) {
    Mask shape(canvas.Width(), canvas.Height());
    // The picture's alpha becomes the mask, so this must run after all painting; anything drawn
    // later would get no shadow.
    for (int y = 0; y < canvas.Height(); ++y)
        for (int x = 0; x < canvas.Width(); ++x) shape.Ref(x, y) = canvas.At(x, y).a;
    // The shadow has to lie beneath the picture, so it goes on a second canvas first, the picture
    // is drawn over it, and the result replaces the original.
    Canvas outlined(canvas.Width(), canvas.Height());
    outlined.Fill(shape.Grown(3).Blurred(2), Rgba::Hex(0x101010, 0.7f));
    outlined.Draw(canvas, {});
    canvas = outlined;
}

void PaintBullseye(Canvas& canvas, float s) {
    PaintWood(canvas, ThickLine({{s * 0.38f, s * 0.55f}, {s * 0.28f, s * 0.98f}}, s * 0.05f), 3);
    PaintWood(canvas, ThickLine({{s * 0.62f, s * 0.55f}, {s * 0.72f, s * 0.98f}}, s * 0.05f), 4);
    const Point centre{s * 0.5f, s * 0.42f};
    const Rgba colours[] = {Rgba::Hex(0xf4efe4), Rgba::Hex(0xc8322b)};
    for (int ring = 0; ring < 5; ++ring) FillShape(canvas, Disc(centre, s * (0.38f - 0.07f * ring)), colours[ring % 2]);
    FillShape(canvas, Disc(centre, s * 0.05f), Rgba::Hex(0xf2c230));
}

void PaintSilhouette(Canvas& canvas, float s) {
    PaintWood(canvas, Box(s * 0.46f, s * 0.8f, s * 0.54f, s * 1.0f), 5);
    FillShape(canvas, RoundBox(s * 0.2f, s * 0.04f, s * 0.8f, s * 0.84f, s * 0.02f), Rgba::Hex(0xe9e1c8));
    const Rgba figure = Rgba::Hex(0x2f3a46);
    FillShape(canvas, Disc({s * 0.5f, s * 0.24f}, s * 0.11f), figure);
    FillShape(canvas, RoundBox(s * 0.28f, s * 0.38f, s * 0.72f, s * 0.84f, s * 0.12f), figure);
    const Point heart{s * 0.5f, s * 0.56f};
    // Each scoring ring is 3 pixels wide at any size: at s = 256 the smallest runs from radius
    // 12.36 to 15.36.
    for (const float radius : {0.16f, 0.11f, 0.06f})
        FillShape(canvas, Ring(heart, s * radius, s * radius - 3), Rgba::Hex(0xe9e1c8, 0.85f));
    FillShape(canvas, Disc(heart, s * 0.02f), Rgba::Hex(0xd0402f));
}

void PaintSteelPlate(Canvas& canvas, float s) {
    PaintWood(canvas, Box(s * 0.1f, s * 0.06f, s * 0.9f, s * 0.12f), 6);
    const Rgba chain = Rgba::Hex(0x9a9ea6);
    FillShape(canvas, ThickLine({{s * 0.35f, s * 0.12f}, {s * 0.42f, s * 0.32f}}, 4), chain);
    FillShape(canvas, ThickLine({{s * 0.65f, s * 0.12f}, {s * 0.58f, s * 0.32f}}, 4), chain);
    const Point centre{s * 0.5f, s * 0.58f};
    const float radius = s * 0.3f;
    Mask plate(canvas.Width(), canvas.Height());
    plate.Fill(Disc(centre, radius));
    const Rgba steel = Rgba::Hex(0x7f8894);
    canvas.Paint(plate, [&](int x, int y) {
        const float dx = (static_cast<float>(x) - centre.x) / radius, dy = (static_cast<float>(y) - centre.y) / radius;
        // Lit from the upper left, with a brushed streak and a few splashes of old paint.
        float shade = 0.3f * (-dx - dy) * 0.5f +
                      0.1f * (Noise::Value(static_cast<float>(x) / 1.5f, static_cast<float>(y) / 30, 7) - 0.5f);
        Rgba c = Shade(steel, shade);
        if (Noise::Value(static_cast<float>(x) / 9, static_cast<float>(y) / 9, 12) > 0.78f) c = Rgba::Hex(0xe8e3d8);
        return c;
    });
    FillShape(canvas, Ring(centre, radius, radius - 4), Rgba::Hex(0x464b53));
}

void PaintBandit(Canvas& canvas, float s) {
    PaintWood(canvas, Box(s * 0.44f, s * 0.78f, s * 0.56f, s * 1.0f), 8);
    const Rgba body = Rgba::Hex(0x7b2c2a), hat = Rgba::Hex(0x3b2418), skin = Rgba::Hex(0xd9a577);
    FillShape(canvas, RoundBox(s * 0.22f, s * 0.48f, s * 0.78f, s * 0.82f, s * 0.1f), body);
    FillShape(canvas, Disc({s * 0.5f, s * 0.36f}, s * 0.14f), skin);
    // The mask over the lower face, with the eyes left clear above it.
    FillShape(canvas, Box(s * 0.36f, s * 0.38f, s * 0.64f, s * 0.5f), Rgba::Hex(0x223a63));
    FillShape(canvas, Disc({s * 0.45f, s * 0.33f}, s * 0.018f), Rgba::Hex(0x181818));
    FillShape(canvas, Disc({s * 0.55f, s * 0.33f}, s * 0.018f), Rgba::Hex(0x181818));
    // The brim comes before the crown, which covers its middle, and the band goes on last. The
    // brim's lower edge at 0.285 stays above the eyes, which start at 0.312.
    FillShape(canvas, Ellipse({s * 0.5f, s * 0.24f}, s * 0.26f, s * 0.045f), hat);
    FillShape(canvas, RoundBox(s * 0.36f, s * 0.06f, s * 0.64f, s * 0.25f, s * 0.05f), hat);
    FillShape(canvas, Box(s * 0.36f, s * 0.19f, s * 0.64f, s * 0.22f), Rgba::Hex(0xb8893a));
}

}  // namespace

Canvas PaintMuzzleFlash(int size) {
    Canvas canvas(size, size);
    const auto s = static_cast<float>(size);
    const Point centre{s / 2, s / 2};
    Mask halo(size, size);
    halo.Fill(Disc(centre, s * 0.3f));
    // Layers run from the wide, faint halo to the small, bright core; painted in another order,
    // the larger shapes would cover the hot centre.
    canvas.Fill(halo.Blurred(s * 0.08f), Rgba::Hex(0xff8a1e, 0.55f));
    Mask rays(size, size);
    rays.Fill(Star(centre, s * 0.48f, s * 0.12f, 7, 0.3f));
    canvas.Fill(rays.Blurred(1.5f), Rgba::Hex(0xffb347, 0.9f));
    Mask inner(size, size);
    inner.Fill(Star(centre, s * 0.3f, s * 0.1f, 7, 0.75f));
    canvas.Fill(inner.Blurred(1.5f), Rgba::Hex(0xffe27a));
    Mask core(size, size);
    core.Fill(Disc(centre, s * 0.1f));
    canvas.Fill(core.Blurred(s * 0.02f), Rgba::Hex(0xfffbe8));
    return canvas;
}

Canvas PaintTarget(int target, int size) {
    Canvas canvas(size, size);
    const auto s = static_cast<float>(size);
    switch (target) {
        case 0: PaintBullseye(canvas, s); break;
        case 1: PaintSilhouette(canvas, s); break;
        case 2: PaintSteelPlate(canvas, s); break;
        // Any number other than 0, 1 or 2, negative ones included, gives the bandit.
        default: PaintBandit(canvas, s); break;
    }
    AddOutline(canvas);
    return canvas;
}

}  // namespace art
