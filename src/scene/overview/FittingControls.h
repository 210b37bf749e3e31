#pragma once
// The overview's fitting controls: four slot frames over the sticker icons (the previewed one
// lit, each with its number), and the confirm-and-cancel rows of sticker and charm fitting.
#include <array>

#include "platform/core/GameObject.h"

namespace platform {
class Button;
}

class ItemOverview;

namespace scene {

struct FittingControlsParts {
    platform::GameObject* stickersMain = nullptr;         // child i chooses slot i
    platform::GameObject* selectStickerButton = nullptr;  // "Apply" confirms, "Cancel" closes
    platform::GameObject* setCharm = nullptr;             // "Attach" confirms, "Cancel" closes
};
// `slotX`/`slotY`/`slotSize`: where the overview shows its four sticker icons.
FittingControlsParts BuildFittingControls(platform::GameObject& overview, const std::array<float, 4>& slotX,
                                          float slotY, float slotSize);
void WireFittingControls(ItemOverview& overview, const FittingControlsParts& parts);

}  // namespace scene
