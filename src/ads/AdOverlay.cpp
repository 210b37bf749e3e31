/*
 * Polls the ad network each frame and mirrors its current ad onto the widgets, so no state of the
 * ad is kept here. A widget pointer left null is skipped.
 */
#include "ads/AdOverlay.h"

#include <cmath>
#include <string>

#include "localization/LocalizedText.h"
#include "platform/core/GameObject.h"
#include "platform/services/Services.h"
#include "platform/widgets/Text.h"

void AdOverlay::Close() { platform::Services::Current().adNetwork.CloseCurrent(); }

void AdOverlay::OnFrame() {
    const auto showing = platform::Services::Current().adNetwork.CurrentlyShowing();
    if (overlay && overlay->IsActiveSelf() != showing.has_value()) overlay->SetActive(showing.has_value());
    if (!showing) return;
    // Rounded up, so 4.2 seconds left reads 5 and the count stays at 1 until the time runs out.
    if (countdown) countdown->text = std::to_string(static_cast<int>(std::ceil(showing->secondsLeft)));
    const bool rewarded = showing->kind == platform::AdKind::Rewarded;
    const char* key = rewarded ? "RewardedAdvertisement" : "Advertisement";
    if (caption && caption->Key() != key) caption->SetKey(key);
    if (rewardHint && rewardHint->IsActiveSelf() != rewarded) rewardHint->SetActive(rewarded);
}
