#pragma once
// Asking once before an item with stickers or a charm is sold: they go with it, so the market
// screen's Sell opens a small panel that says so ("Sell" sells, "Cancel" or Escape keeps the item,
// Enter sells). An item without additions sells at once. The panel never outlasts the screen: it
// is shut whenever the screen opens again.
#include "platform/core/Component.h"

class StoreEngine;

namespace platform {
class Button;
class GameObject;
}  // namespace platform

namespace scene {

struct SaleWarningParts {
    platform::GameObject* panel = nullptr;
    platform::Button* sellButton = nullptr;
    platform::Button* cancelButton = nullptr;
};
SaleWarningParts BuildSaleWarning(platform::GameObject& marketScreen);
// `sell` is the market screen's own Sell control.
void WireSaleWarning(StoreEngine& store, platform::Button& sell, const SaleWarningParts& parts);

class ShutOnOpen : public platform::ComponentOf<ShutOnOpen> {
public:
    platform::GameObject* panel = nullptr;

    void OnEnable() override;
    void OnCloned(const platform::CloneMap& map) override;
};

}  // namespace scene
