#include "ads/RewAdController.h"

#include "ads/yads_rew_freecoins.h"
#include "ads/yads_rew_freegold.h"
#include "localization/LocalizedText.h"
#include "platform/widgets/Button.h"

void RewAdController::OnEnable() {
    if (!following) Follow();
    // The panel first opens long after the ads have loaded, and a placement holding an ad raises
    // nothing more until it is shown: every opening starts from what the placements hold now.
    ShowState(coinLoadingText, coinsRewButton, coinsRew && coinsRew->HasRewardedAd());
    ShowState(goldLoadingText, goldRewButton, goldRew && goldRew->HasRewardedAd());
}

void RewAdController::Follow() {
    following = true;
    coinsRew = yads_rew_freecoins::instance;
    goldRew = yads_rew_freegold::instance;
    if (coinsRew) {
        coinLoaded = coinsRew->OnAdLoaded.Subscribe([this] { ShowState(coinLoadingText, coinsRewButton, true); });
        coinLoading = coinsRew->OnAdShown.Subscribe([this] { ShowState(coinLoadingText, coinsRewButton, false); });
    }
    if (goldRew) {
        goldLoaded = goldRew->OnAdLoaded.Subscribe([this] { ShowState(goldLoadingText, goldRewButton, true); });
        goldLoading = goldRew->OnAdShown.Subscribe([this] { ShowState(goldLoadingText, goldRewButton, false); });
    }
}

// One flag drives both widgets, so the Watch text and an enabled button go together; either
// pointer may be null.
void RewAdController::ShowState(LocalizedText* label, platform::Button* button, bool ready) {
    if (label) label->SetKey(ready ? "Watch" : "Loading");
    if (button) button->interactable = ready;
}
