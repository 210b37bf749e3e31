#pragma once
// The panel offered when a spend is refused: the reason, a hint, a control to watch an ad for gold
// or for coin, and the close control.
#include "platform/core/GameObject.h"

namespace platform {
class Button;
}

namespace scene {

struct OfferPanelParts {
    platform::GameObject* panel = nullptr;
    platform::Button* watchGold = nullptr;
    platform::Button* watchCoin = nullptr;
    platform::Button* closeButton = nullptr;
};
OfferPanelParts BuildOfferPanel(platform::GameObject& canvas);

}  // namespace scene
