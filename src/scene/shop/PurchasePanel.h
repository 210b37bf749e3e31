#pragma once
// The purchase panel over the case screen: the case's picture, a quantity slider, the price, the
// balance of the case's currency and the buy (stating the total) and close controls, wired to
// StoreEngine.
#include "market/StoreEngine.h"
#include "platform/core/GameObject.h"

namespace platform {
class Button;
class Text;
}  // namespace platform

namespace scene {

struct PurchasePanelParts {
    StoreEngine::PurchasePanel panel;
    platform::Button* buyButton = nullptr;
    platform::Button* closeButton = nullptr;
    // The buy control's caption ("Buy for 300 Gold") and the balance of the case's currency.
    platform::Text* buyLabel = nullptr;
    platform::Text* balance = nullptr;
};
PurchasePanelParts BuildPurchasePanel(platform::GameObject& canvas);
void WirePurchasePanel(StoreEngine& store, const PurchasePanelParts& parts);
// Whether the balance covers the panel's current total, as the not-enough indicator judges it.
bool CanAffordPurchase(const StoreEngine& store);

}  // namespace scene
