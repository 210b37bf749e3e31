#pragma once
// Draws the simulated ad network's full-screen ad: every frame it shows the overlay while an ad is on
// screen (with the seconds left) and hides it otherwise. Its close control dismisses the ad early,
// which never rewards; a rewarded ad says so. Sits on an object that stays active; the overlay is a
// separate object.
#include "platform/core/Component.h"

namespace platform {
class GameObject;
class Text;
}  // namespace platform
class LocalizedText;

class AdOverlay : public platform::ComponentOf<AdOverlay> {
public:
    platform::GameObject* overlay = nullptr;
    platform::Text* countdown = nullptr;
    LocalizedText* caption = nullptr;
    // Shown for rewarded ads only: the reward comes at the end.
    platform::GameObject* rewardHint = nullptr;

    // The overlay's close control.
    void Close();

    void OnFrame() override;
};
