#include "scene/ads/OfferPanel.h"

#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "scene/common/UiFactory.h"
#include "ui/ShrinkToFit.h"

namespace scene {

OfferPanelParts BuildOfferPanel(platform::GameObject& canvas) {
    OfferPanelParts parts;
    platform::GameObject& panel = AddPanel(canvas, "OfferPanel", Fill(), Theme::Shade, 0).Object();
    parts.panel = &panel;
    platform::GameObject& box = AddPanel(panel, "Box", At(0, 0, 1100, 560)).Object();
    box.AddComponent<ShrinkToFit>();
    AddLabel(box, "Caption", At(0, 190, 900, 80), Key{"NotEnoughMoney"}, 56, platform::TextAlignment::MiddleCenter,
             Theme::Accent);
    AddLabel(box, "Hint", At(0, 80, 940, 120), Key{"OfferHint"}, 34);
    // Each free-currency ad: what it pays above its button, whose label follows the ad's state.
    AddLabel(box, "GoldReward", At(-240, -30, 420, 60), Key{"WatchGold"}, 36, platform::TextAlignment::MiddleCenter,
             Theme::Accent);
    AddLabel(box, "CoinReward", At(240, -30, 420, 60), Key{"WatchCoin"}, 36, platform::TextAlignment::MiddleCenter,
             Theme::Accent);
    parts.watchGold = &AddButton(box, "WatchGold", At(-240, -115, 420, 96), Key{"Loading"}, nullptr, Theme::AccentDark);
    parts.watchCoin = &AddButton(box, "WatchCoin", At(240, -115, 420, 96), Key{"Loading"}, nullptr, Theme::AccentDark);
    // Until the first ad has loaded there is nothing to watch.
    parts.watchGold->interactable = false;
    parts.watchCoin->interactable = false;
    parts.closeButton = &AddButton(box, "Close", At(0, -222, 300, 76), Key{"Close"}, nullptr);
    panel.SetActive(false);
    return parts;
}

}  // namespace scene
