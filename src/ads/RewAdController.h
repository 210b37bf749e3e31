#pragma once
// Keeps the two free-currency ad buttons honest: "Loading" and disabled from each request until an
// ad has loaded, then "Watch" and enabled until it is shown. It follows the placements from the
// panel's first opening on, and each opening reads what they hold at that moment.
#include "platform/core/Component.h"
#include "platform/core/Event.h"

namespace platform {
class Button;
}
class LocalizedText;
class yads_rew_freecoins;
class yads_rew_freegold;

class RewAdController : public platform::ComponentOf<RewAdController> {
public:
    LocalizedText* coinLoadingText = nullptr;
    LocalizedText* goldLoadingText = nullptr;
    platform::Button* coinsRewButton = nullptr;
    platform::Button* goldRewButton = nullptr;

    void OnEnable() override;

private:
    void Follow();
    static void ShowState(LocalizedText* label, platform::Button* button, bool ready);

    yads_rew_freecoins* coinsRew = nullptr;
    yads_rew_freegold* goldRew = nullptr;
    bool following = false;
    platform::Subscription coinLoaded, coinLoading, goldLoaded, goldLoading;
};
