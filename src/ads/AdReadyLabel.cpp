/*
 * Keeps the label in step with the placement's events, then sets it once from HasRewardedAd, since
 * an ad loaded before the subscription raises no further event.
 */
#include "ads/AdReadyLabel.h"

#include "ads/RewardedPlacement.h"
#include "localization/LocalizedText.h"

void AdReadyLabel::OnFirstFrame() {
    if (!placement || !label) return;
    LocalizedText* shown = label;
    loaded = placement->OnAdLoaded.Subscribe([shown] { shown->SetKey("Watch"); });
    loading = placement->OnAdShown.Subscribe([shown] { shown->SetKey("Loading"); });
    shown->SetKey(placement->HasRewardedAd() ? "Watch" : "Loading");
}
