#pragma once
// The top bar's Free rewards control says when a reward can be watched now: a mark in its corner,
// shown while any card's placement has an ad in, blinks between bright and dim (ToggleObjects) so it
// catches the eye without a word.
#include <vector>

#include "platform/core/Component.h"

class RewardedPlacement;

namespace platform {
class Button;
class GameObject;
}  // namespace platform

namespace scene {

class ShowWhileAdReady : public platform::ComponentOf<ShowWhileAdReady> {
public:
    std::vector<const RewardedPlacement*> placements;
    platform::GameObject* mark = nullptr;

    void OnFrame() override;
    void OnCloned(const platform::CloneMap& map) override;
};

void AddRewardsReadyMark(platform::Button& open, std::vector<const RewardedPlacement*> placements);

}  // namespace scene
