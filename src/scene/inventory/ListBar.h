#pragma once
// A scroll bar at the right edge of a recycling list's object: a thin track with a handle that
// follows the list and can be pressed and dragged.
#include "platform/core/GameObject.h"

namespace platform {
class RecyclingListView;
}

namespace scene {

// `inset`: the bar's distance from the list's right edge, in canvas units.
void AddListBar(platform::GameObject& listObject, platform::RecyclingListView& list, float inset);

}  // namespace scene
