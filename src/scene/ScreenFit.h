#pragma once
// The full-canvas screens whose layouts need more of the canvas than a larger interface scale
// leaves: each is laid out at least as large as it needs, in the canvas's shape, and drawn shrunk to
// cover the canvas, so nothing on it runs off the window.
#include "platform/core/GameObject.h"

namespace scene {

void FitScreensToCanvas(platform::GameObject& canvas);

}  // namespace scene
