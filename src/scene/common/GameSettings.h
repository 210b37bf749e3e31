#pragma once
// Build settings read from content/settings.json: the outside addresses of the one-time rewards and
// of the promo-code list.
// A missing or broken file leaves the defaults and logs why.
#include <string>

#include "catalogue/AccountEngine.h"

namespace scene {

// The promo-code list shipped in the content folder, which needs no internet.
inline constexpr const char* DefaultPromoListAddress = "file:BrasklinSimPromocodes.json";

struct GameSettings {
    RewardLinks rewardLinks;
    std::string promoListAddress = DefaultPromoListAddress;
};

GameSettings ParseGameSettings(const std::string& text);

}  // namespace scene
