#pragma once
// The purchase panel over the case screen: the case's picture, a quantity slider, the price and
// the buy and close controls, wired to StoreEngine.
#include "market/StoreEngine.h"
#include "platform/core/GameObject.h"

namespace platform {
class Button;
}

namespace scene {

struct PurchasePanelParts {
    StoreEngine::PurchasePanel panel;
    platform::Button* buyButton = nullptr;
    platform::Button* closeButton = nullptr;
};
PurchasePanelParts BuildPurchasePanel(platform::GameObject& canvas);
void WirePurchasePanel(StoreEngine& store, const PurchasePanelParts& parts);

}  // namespace scene
