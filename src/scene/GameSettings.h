#pragma once
// Build settings read from content/settings.json: the outside addresses of the one-time rewards and
// of the promo-code list.
// A missing or broken file leaves the defaults and logs why.
#include <string>

#include "catalogue/AccountEngine.h"
#include "scene/promo/PromoListAddress.h"

namespace scene {

struct GameSettings {
    RewardLinks rewardLinks;
    std::string promoListAddress = DefaultPromoListAddress;
};

GameSettings ParseGameSettings(const std::string& text);

}  // namespace scene
