#pragma once
// The painters behind RangeAndBombArt, one per kind of picture. Each is a fixed recipe: the same
// pixels on every run.
#include "art/Canvas.h"

namespace art {

// 0: an indoor range under strip lights with lanes to the back wall; 1: an open yard in a canyon
// at sunset.
Canvas PaintRangeMap(int map, int width, int height);
// A row of stacked sandbags along the bottom, clear above: put in front of the canyon yard.
Canvas PaintSandbagWall(int width, int height);
// 0: a bullseye on a stand; 1: a paper silhouette; 2: a hanging steel plate; 3: a bandit cut-out.
Canvas PaintTarget(int target, int size);
// A starburst of yellow-white fire in an orange halo, on a clear ground.
Canvas PaintMuzzleFlash(int size);
// 0: a dim depot with crates; 1: a street of houses at dusk.
Canvas PaintBombMap(int map, int width, int height);

}  // namespace art
