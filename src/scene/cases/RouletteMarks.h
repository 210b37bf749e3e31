#pragma once
// What the roulette draws over its cells: the marker (a white needle in a dark outline with a cap at
// either end, plain against the gold frame and against any cell) and the lit-cell frame that
// StripHighlight moves under it.
#include "platform/core/GameObject.h"

namespace scene {

// The marker, centred in `window` and `height` tall; its own image is the needle's outline.
platform::GameObject& BuildMarker(platform::GameObject& window, float height);
// The lit-cell frame for one cell of the strip, a child of the strip's parent; hidden.
platform::GameObject& BuildLitCell(platform::GameObject& track, float cellWidth, float cellHeight);

}  // namespace scene
