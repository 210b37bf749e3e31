#pragma once
// Build settings read from content/settings.json: the outside addresses of the one-time rewards.
// A missing or broken file leaves the defaults and logs why.
#include <string>

#include "catalogue/AccountEngine.h"

namespace scene {

struct GameSettings {
    RewardLinks rewardLinks;
};

GameSettings ParseGameSettings(const std::string& text);

}  // namespace scene
