#pragma once
// The free-rewards panel, opened from the top bar: one card per item ad with the item it usually
// grants, the rarer one it sometimes grants and how often, and a watch control whose label says
// whether an ad is ready.
#include <string>
#include <vector>

#include "platform/core/Sprite.h"
#include "platform/widgets/Color.h"

namespace platform {
class Button;
class GameObject;
}  // namespace platform

class RewardedPlacement;

namespace scene {

struct RewardCard {
    std::string name;  // the card's object name
    RewardedPlacement* placement = nullptr;
    platform::Sprite icon;  // the usual reward's picture
    std::string common;     // catalogue names, shown as they are
    std::string rare;
    double rareChance = 0;  // 0..1
    // A card without a fixed pair of items: `common` and `rare` are language keys, no chance shows,
    // and the picture is tinted.
    bool describedByKeys = false;
    platform::Color iconTint = platform::Color::White();
    // Drawn over the icon as a dark shape: the kind of thing the card may give, not which one.
    platform::Sprite silhouette{};
};

struct RewardsPanelParts {
    platform::GameObject* panel = nullptr;
    platform::Button* openButton = nullptr;
    platform::Button* closeButton = nullptr;
};

RewardsPanelParts BuildRewardsPanel(platform::GameObject& canvas, platform::GameObject& topBar,
                                    const std::vector<RewardCard>& cards);

}  // namespace scene
