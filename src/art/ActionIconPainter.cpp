#include "art/ActionIconPainter.h"

#include <cmath>
#include <numbers>

#include "art/Canvas.h"

namespace art {

namespace {

constexpr float Stroke = 9;

Polygon Around(const Polygon& shape, Point centre, float radians) {
    return Transformed(
        Transformed(Transformed(shape, Affine::Translate(-centre.x, -centre.y)), Affine::Rotate(radians)),
        Affine::Translate(centre.x, centre.y));
}

void Magnifier(Mask& mask) {
    mask.Fill(Ring({40, 40}, 27, 27 - Stroke));
    // The handle starts 19 right and 19 down of the lens centre, about 26.9 away, just within the
    // outer radius of 27, so the two join.
    mask.Fill(ThickLine({{59, 59}, {82, 82}}, Stroke + 4));
}

void Chest(Mask& mask) {
    mask.Fill(RoundBox(16, 46, 80, 82, 6));
    mask.Fill(Box(44, 52, 52, 64), MaskOp::Subtract);  // the lock
    // The lid turns about (14, 40), its own lower left corner, so that corner stays put like a
    // hinge while the other end swings.
    mask.Fill(Around(RoundBox(14, 28, 82, 40, 4), {14, 40}, -0.3f));
}

void Chevrons(Mask& mask) {
    // Each chevron spans 30 pixels from its tip down to its ends, so the two cover 14 to 44 and 44
    // to 74 before the line width is added.
    for (float top : {14.0f, 44.0f}) mask.Fill(ThickLine({{20, top + 30}, {48, top}, {76, top + 30}}, Stroke + 2));
}

void Sticker(Mask& mask) {
    mask.Fill(RoundBox(16, 16, 80, 80, 10));
    mask.Fill(Polygon{{80, 46}, {80, 80}, {46, 80}}, MaskOp::Subtract);
    // The peeled corner folded back over the face, set off by a thin gap.
    mask.Fill(ThickLine({{40, 80}, {48, 48}, {80, 40}}, 6), MaskOp::Subtract);
    // Filled after the gap has been cut; the other way round, the cut would eat into the fold.
    mask.Fill(Polygon{{49, 76}, {52, 52}, {76, 49}});
}

void Charm(Mask& mask) {
    mask.Fill(Ring({48, 18}, 10, 10 - 5));
    mask.Fill(ThickLine({{48, 28}, {48, 42}}, 5));
    mask.Fill(Polygon{{48, 40}, {70, 62}, {48, 86}, {26, 62}});
    mask.Fill(Disc({48, 62}, 6), MaskOp::Subtract);
}

void Tag(Mask& mask) {
    const Polygon tag{{40, 12}, {84, 12}, {84, 56}, {44, 88}, {8, 52}};
    mask.Fill(tag);
    mask.Fill(Disc({70, 26}, 7), MaskOp::Subtract);
}

void Crosshair(Mask& mask) {
    mask.Fill(Ring({48, 48}, 32, 32 - 7));
    mask.Fill(Disc({48, 48}, 6));
    for (auto [from, to] :
         {std::pair<Point, Point>{{48, 4}, {48, 30}}, {{48, 66}, {48, 92}}, {{4, 48}, {30, 48}}, {{66, 48}, {92, 48}}})
        mask.Fill(ThickLine({from, to}, 7));
}

void Swirl(Mask& mask) {
    for (int i = 0; i < 3; ++i) {
        // The arcs start a third of a turn apart, about 2.09 radians, and each spans 1.6, so gaps
        // of about 0.49 remain between them.
        const float turn = static_cast<float>(i) * 2 * std::numbers::pi_v<float> / 3;
        mask.Fill(Arc({48, 48}, 40, 28, turn, turn + 1.6f));
    }
    mask.Fill(Disc({48, 48}, 12));
}

// A padlock; open, its shackle is lifted and its right leg clear of the body.
void Padlock(Mask& mask, bool open) {
    const float lift = open ? 14 : 0;
    mask.Fill(Ring({48, 40 - lift}, 22, 22 - Stroke));
    // The left leg runs down from the middle of the ring, whose left edge is at 48 - 22 = 26, to y
    // 50, so it reaches into the body that starts at 46.
    mask.Fill(Box(26, 40 - lift, 26 + Stroke, 50), MaskOp::Union);
    if (!open)
        mask.Fill(Box(70 - Stroke, 40, 70, 50), MaskOp::Union);
    else
        mask.Fill(Box(60, 28, 80, 48), MaskOp::Subtract);
    // The body must follow the cut for the open shackle: that cut goes down to y 48 and would take
    // a notch out of the body's top edge.
    mask.Fill(RoundBox(18, 46, 78, 88, 8));
    mask.Fill(Disc({48, 62}, 7), MaskOp::Subtract);
    mask.Fill(Box(45, 62, 51, 76), MaskOp::Subtract);
}

// The notch of a panel that points at the finger beside it.
void Pointer(Mask& mask, bool right) {
    mask.Fill(right ? Polygon{{20, 8}, {88, 48}, {20, 88}} : Polygon{{76, 8}, {76, 88}, {8, 48}});
}

}  // namespace

std::optional<platform::PixelImage> PaintActionIcon(std::string_view name) {
    Mask mask(ActionIconSize, ActionIconSize);
    if (name == "inspect")
        Magnifier(mask);
    else if (name == "open")
        Chest(mask);
    else if (name == "craft")
        Chevrons(mask);
    else if (name == "sticker")
        Sticker(mask);
    else if (name == "charm")
        Charm(mask);
    else if (name == "sell")
        Tag(mask);
    else if (name == "use")
        Crosshair(mask);
    else if (name == "pattern")
        Swirl(mask);
    else if (name == "lock")
        Padlock(mask, false);
    else if (name == "unlock")
        Padlock(mask, true);
    else if (name == "pointer-left")
        Pointer(mask, false);
    else if (name == "pointer-right")
        Pointer(mask, true);
    else
        return std::nullopt;
    Canvas canvas(ActionIconSize, ActionIconSize);
    canvas.Fill(mask, Rgba::Hex(0xffffff));
    return canvas.ToPixels();
}

}  // namespace art
