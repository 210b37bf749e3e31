#pragma once
// The redemption screen's logic: a code typed into the field grants its Gold and Coin once per
// save while its window is open; every attempt shows its status on the localized status label.
#include <functional>
#include <string>

#include "platform/core/Component.h"
#include "promo/PromoStatus.h"

namespace platform {
class InputField;
}
class LocalizedText;

class Promocodes : public platform::ComponentOf<Promocodes> {
public:
    platform::InputField* inputField = nullptr;
    LocalizedText* outStatus = nullptr;
    bool netStatus = false;
    promo::CodeTable promocodes;
    // Raised when a code is redeemed, with what it paid.
    std::function<void(const std::string& code, double gold, double coin)> onRedeemed;

    void UseCode();

    void OnCreate() override;
};
