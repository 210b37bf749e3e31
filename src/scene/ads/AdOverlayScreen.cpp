#include "scene/ads/AdOverlayScreen.h"

#include "ads/AdOverlay.h"
#include "localization/LocalizedText.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"
#include "scene/common/UiFactory.h"

namespace scene {

AdOverlayParts BuildAdOverlay(platform::GameObject& canvas) {
    AdOverlayParts parts;
    platform::GameObject& root =
        AddPanel(canvas, "AdOverlay", Fill(), platform::Color::FromBytes(8, 8, 12), 0).Object();
    parts.overlay = &root;
    parts.caption = AddLabel(root, "Caption", At(0, 80, 1400, 120), Key{"Advertisement"}, 80)
                        .Object()
                        .GetComponent<LocalizedText>();
    parts.rewardHint = &AddLabel(root, "RewardHint", At(0, -190, 1400, 70), Key{"RewardedHint"}, 40,
                                 platform::TextAlignment::MiddleCenter, Theme::TextDim)
                            .Object();
    parts.countdown = &AddLabel(root, "Countdown", At(0, -60, 400, 120), "", 72, platform::TextAlignment::MiddleCenter,
                                Theme::Accent);
    parts.closeButton = &AddCornerCloseButton(root);
    root.SetActive(false);
    return parts;
}

void WireAdOverlay(AdOverlay& component, const AdOverlayParts& parts) {
    component.overlay = parts.overlay;
    component.caption = parts.caption;
    component.rewardHint = parts.rewardHint;
    component.countdown = parts.countdown;
    // The listener keeps this raw pointer, so the component must outlive the button.
    AdOverlay* target = &component;
    parts.closeButton->onClick.AddListener([target] { target->Close(); });
}

}  // namespace scene
