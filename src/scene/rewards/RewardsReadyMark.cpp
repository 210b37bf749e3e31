#include "scene/rewards/RewardsReadyMark.h"

#include <algorithm>

#include "ads/RewardedPlacement.h"
#include "platform/core/CloneMap.h"
#include "platform/core/GameObject.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "scene/common/UiFactory.h"
#include "ui/ToggleObjects.h"

namespace scene {

void ShowWhileAdReady::OnFrame() {
    const bool ready =
        std::ranges::any_of(placements, [](const RewardedPlacement* p) { return p && p->HasRewardedAd(); });
    if (mark && mark->IsActiveSelf() != ready) mark->SetActive(ready);
}

void ShowWhileAdReady::OnCloned(const platform::CloneMap& map) { mark = map.Remap(mark); }

void AddRewardsReadyMark(platform::Button& open, std::vector<const RewardedPlacement*> placements) {
    platform::GameObject& control = open.Object();
    platform::GameObject& mark = AddObject(control, "Ready", {{1, 1}, {1, 1}, {0.5f, 0.5f}, {-14, -14}, {26, 26}});
    platform::Image& bright = AddPanel(mark, "Bright", Fill(), Theme::TextMain, 13);
    bright.raycastTarget = false;
    platform::Image& dim = AddPanel(mark, "Dim", Fill(4), Theme::Accent, 9);
    dim.raycastTarget = false;
    // The blink swaps the two: the bright dot first hides and the small one shows, then back.
    auto& blink = mark.AddComponent<ToggleObjects>();
    blink.objectToEnable = &dim.Object();
    blink.objectToDisable = &bright.Object();
    dim.Object().SetActive(false);
    auto& shown = control.AddComponent<ShowWhileAdReady>();
    shown.placements = std::move(placements);
    shown.mark = &mark;
    mark.SetActive(false);
}

}  // namespace scene
