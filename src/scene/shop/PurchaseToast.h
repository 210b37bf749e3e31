#pragma once
// The notice after a purchase: "Added: 2 × <case>" with an Open control that shows the case just
// bought on the case screen, ready to spin, without a detour through the inventory. It hides by
// itself after a few seconds (ui::Toast) and when its Open control is used.
#include <functional>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/GameObject.h"
#include "platform/core/Sprite.h"

namespace platform {
class Button;
class Image;
}  // namespace platform

namespace scene {

class PurchaseToast : public platform::ComponentOf<PurchaseToast> {
public:
    // Opens the newest owned case of that name; false when there is none (or a spin is running).
    std::function<bool(const std::string& caseName)> openOwnedCase;
    // To the purchases it announces, for as long as the toast lives.
    platform::Subscription purchases;

    // The case's picture beside the message.
    platform::Image* icon = nullptr;

    void Show(std::string caseName, const platform::Sprite& picture, int count);
    void OpenBoughtCase();
    std::string Message() const;

private:
    std::string caseName;
    int count = 0;
};

struct PurchaseToastParts {
    platform::GameObject* root = nullptr;
    platform::Button* openButton = nullptr;
    PurchaseToast* toast = nullptr;
};
PurchaseToastParts BuildPurchaseToast(platform::GameObject& canvas);

}  // namespace scene
