#pragma once
// Build settings read from content/settings.json, once, by whoever starts the game, and handed to
// everything that needs them: the outside addresses of the one-time rewards and of the promo-code
// list, how the simulated ad network behaves, where the screenshot key writes.
// A missing or broken file or field leaves the defaults and logs why.
#include <filesystem>
#include <string>

#include "catalogue/AccountEngine.h"
#include "platform/services/AdTypes.h"

namespace scene {

// The promo-code list shipped in the content folder, which needs no internet.
inline constexpr const char* DefaultPromoListAddress = "file:BrasklinSimPromocodes.json";

struct GameSettings {
    RewardLinks rewardLinks;
    std::string promoListAddress = DefaultPromoListAddress;
    platform::AdNetworkSettings ads;
    // Absolute; empty: the user's pictures folder. A relative folder would depend on where the
    // game was started from, so it is refused.
    std::filesystem::path screenshotFolder;
};

GameSettings ParseGameSettings(const std::string& text);

// contentDir/settings.json, read and parsed.
GameSettings ReadGameSettings(const std::filesystem::path& contentDir);

}  // namespace scene
