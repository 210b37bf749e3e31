#pragma once
// The confirmation before the duplicates are sold: a shade over the whole canvas and a box with
// what would go (one row per copy: picture, name, price, in a scrolling list), their number and
// total, and the sell and cancel controls. Driven by DuplicateSalePanel.
#include "platform/core/GameObject.h"

namespace platform {
class Button;
}

class DuplicateSalePanel;

namespace scene {

struct DuplicatesPanelParts {
    platform::GameObject* panel = nullptr;
    DuplicateSalePanel* controller = nullptr;
    platform::Button* closeButton = nullptr;
};
DuplicatesPanelParts BuildDuplicatesPanel(platform::GameObject& canvas);

}  // namespace scene
