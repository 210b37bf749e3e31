#pragma once
// Marks the interface root whose reference canvas (2160 x 1080) is scaled to fit the screen.
// Switching it off and on makes the renderer and the pointer mapping recompute the fit.
#include "platform/core/Component.h"

namespace platform {

class CanvasScaler : public ComponentOf<CanvasScaler> {
public:
    float referenceWidth = 2160;
    float referenceHeight = 1080;
};

}  // namespace platform
