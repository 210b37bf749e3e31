#pragma once
// The promo-code screen: a control in the top bar opens a panel with the code field, the redeem
// control (Return in the field redeems too) and the status of the last attempt, tinted by outcome.
#include <string>

namespace platform {
class Button;
class GameObject;
}  // namespace platform

class Promocodes;

namespace scene {

struct PromoPanelParts {
    platform::GameObject* panel = nullptr;
    platform::Button* openButton = nullptr;
    platform::Button* closeButton = nullptr;
};

// Builds the panel on `canvas` and its open control on the top bar, wired to `promocodes`.
PromoPanelParts BuildPromoPanel(platform::GameObject& canvas, platform::GameObject& topBar, Promocodes& promocodes);

}  // namespace scene
