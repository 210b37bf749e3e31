#include "scene/ads/OfferPanel.h"

#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "scene/common/UiFactory.h"

namespace scene {

OfferPanelParts BuildOfferPanel(platform::GameObject& canvas) {
    OfferPanelParts parts;
    platform::GameObject& panel = AddPanel(canvas, "OfferPanel", Fill(), Theme::Shade, 0).Object();
    parts.panel = &panel;
    platform::GameObject& box = AddPanel(panel, "Box", At(0, 0, 1100, 560)).Object();
    AddLabel(box, "Caption", At(0, 190, 900, 80), Key{"NotEnoughMoney"}, 56, platform::TextAlignment::MiddleCenter,
             Theme::Accent);
    AddLabel(box, "Hint", At(0, 80, 940, 120),
             Key{"OfferHint"}, 34);
    parts.watchGold = &AddButton(box, "WatchGold", At(-240, -90, 420, 110), Key{"WatchGold"}, nullptr, Theme::AccentDark);
    parts.watchCoin = &AddButton(box, "WatchCoin", At(240, -90, 420, 110), Key{"WatchCoin"}, nullptr, Theme::AccentDark);
    parts.closeButton = &AddButton(box, "Close", At(0, -215, 300, 80), Key{"Close"}, nullptr);
    panel.SetActive(false);
    return parts;
}

}  // namespace scene
