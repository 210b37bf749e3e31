#pragma once
// The full-screen cover shown while an ad plays: its caption, the countdown and the close control.
// WireAdOverlay hands the parts to AdOverlay and binds the close control.
#include "platform/core/GameObject.h"

namespace platform {
class Button;
class Text;
}  // namespace platform

class AdOverlay;
class LocalizedText;

namespace scene {

struct AdOverlayParts {
    platform::GameObject* overlay = nullptr;
    LocalizedText* caption = nullptr;
    platform::GameObject* rewardHint = nullptr;
    platform::Text* countdown = nullptr;
    platform::Button* closeButton = nullptr;
};
AdOverlayParts BuildAdOverlay(platform::GameObject& canvas);
void WireAdOverlay(AdOverlay& component, const AdOverlayParts& parts);

}  // namespace scene
