#include "scene/common/DimUntilAdReady.h"

#include "ads/RewardedPlacement.h"
#include "platform/core/GameObject.h"
#include "platform/widgets/Button.h"
#include "ui/ButtonFeedback.h"

namespace scene {

void DimUntilAdReady(platform::Button& watch, const RewardedPlacement& placement) {
    if (auto* feedback = watch.Object().GetComponent<ButtonFeedback>())
        feedback->available = [&placement] { return placement.HasRewardedAd(); };
}

}  // namespace scene
