/*
 * Paints the counter's face from back to front on a fixed-size canvas, turning each box or line of
 * text into a mask that is then filled with one colour.
 */
#include "art/StatTrackPainter.h"

#include <string_view>

#include "art/StrokeFont.h"

namespace art {

namespace {

const Rgba rim = Rgba::Hex(0x0a0b0d);
const Rgba bezel = Rgba::Hex(0x1c1e21);
const Rgba screen = Rgba::Hex(0x1d1a14);
const Rgba lit = Rgba::Hex(0xeead3e);

// Half the measured width is taken off to centre the line: five digits at height 36 are 156 wide,
// so around x = 120 they start at 42.
Mask Text(std::string_view text, float centreX, float top, float height, float weight) {
    Mask mask(StatTrackWidth, StatTrackHeight);
    mask.Fill(TextOutline(text, centreX - TextWidth(text, height) / 2, top, height, weight));
    return mask;
}

}  // namespace

Canvas PaintStatTrack() {
    const float w = StatTrackWidth, h = StatTrackHeight;
    Canvas canvas(StatTrackWidth, StatTrackHeight);
    canvas.FillAll(rim);
    Mask panel(StatTrackWidth, StatTrackHeight);
    panel.Fill(RoundBox(4, 4, w - 4, h - 4, 7));
    canvas.Fill(panel, bezel);
    Mask glass(StatTrackWidth, StatTrackHeight);
    glass.Fill(RoundBox(10, 9, w - 10, h - 9, 4));
    canvas.Fill(glass, screen);
    canvas.Fill(Text("STATTRACK", w / 2, 14, 11, 1.8f), lit.WithAlpha(0.75f));
    // Unlit segments behind the count, as on a real LCD.
    canvas.Fill(Text("88888", w / 2, 32, 36, 5.5f), lit.WithAlpha(0.07f));
    const Mask digits = Text("00000", w / 2, 32, 36, 5.5f);
    // The blurred copy goes down first, so the glow spreads around the digits without softening
    // their edges.
    canvas.Fill(digits.Blurred(4), lit.WithAlpha(0.35f));
    canvas.Fill(digits, lit);
    return canvas;
}

}  // namespace art
