#pragma once
// Runs a spinning strip to rest within the current frame: the 2D physics stepped on its own, along
// exactly the path the frames would have taken, so it stops over the same cell. Used by the skip
// and when a pause or quit settles a spin at once.
#include <functional>

namespace platform {
class Physics2D;
}

// Steps until `moving` turns false (at least once: a push given this frame is still pending) with
// the strip's ticks muted. False, with nothing stepped, while the physics is inside its own step.
bool RunStripToRest(platform::Physics2D& physics, const std::function<bool()>& moving);
