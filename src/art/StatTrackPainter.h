#pragma once
// The StatTrack counter's display: a dark LCD-like panel with "STATTRACK" in small letters over the
// kill count "00000" in glowing orange, framed by a dark rim the counter's other faces sample.
#include "art/Canvas.h"

namespace art {

// The counter's face proportions (0.20 by 0.07 model units).
inline constexpr int StatTrackWidth = 240;
inline constexpr int StatTrackHeight = 84;

Canvas PaintStatTrack();

}  // namespace art
