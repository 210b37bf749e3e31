#pragma once
// Clips its subtree to its own rectangle: PointerInput hits nothing below it outside the rectangle,
// and the renderer clips drawing to it. A list view's viewport carries one.
#include "platform/core/Component.h"

namespace platform {

class RectMask : public ComponentOf<RectMask> {};

}  // namespace platform
