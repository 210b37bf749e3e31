#pragma once
// The promo-code screen: a control in the top bar opens a panel with the code field, the redeem
// control (Return in the field redeems too) and the status of the last attempt. The list loader and
// the redemption logic live on their own always-active object, so the list is fetched at start-up.
#include <string>

namespace platform {
class Button;
class GameObject;
}  // namespace platform

class Promocodes;

namespace scene {

struct PromoPanelParts {
    platform::GameObject* panel = nullptr;
    platform::Button* closeButton = nullptr;
    Promocodes* promocodes = nullptr;
};

// `managers` receives the "Promo" object with the loader and the redemption component.
PromoPanelParts BuildPromoPanel(platform::GameObject& canvas, platform::GameObject& topBar,
                                platform::GameObject& managers, const std::string& listAddress);

}  // namespace scene
