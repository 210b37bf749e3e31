/*
 * Assembles the offer panel and the ad cover at scene setup. Both go through the same steps: build
 * hidden, place in a layer, add a Closable bound to the close button, then wire to the managers,
 * whose pointers must already be set.
 */
#include "scene/ads/AdsFeature.h"

#include "catalogue/AccountEngine.h"
#include "platform/widgets/Button.h"
#include "scene/ads/AdOverlayScreen.h"
#include "scene/ads/FreeCurrencyAds.h"
#include "scene/ads/OfferPanel.h"
#include "scene/common/SceneContext.h"
#include "ui/Closable.h"

namespace scene {

void AddAdsFeature(SceneContext& context) {
    const OfferPanelParts offer = BuildOfferPanel(context.Canvas());
    context.layers.Place(Layer::Prompts, *offer.panel);
    offer.panel->AddComponent<Closable>(offer.closeButton);
    AccountEngine* account = context.managers.account;
    account->adPanel = offer.panel;
    offer.closeButton->onClick.AddListener([account] { account->CloseAdPanel(); });
    WireFreeCurrencyAds(context.managers, offer);

    const AdOverlayParts overlay = BuildAdOverlay(context.Canvas());
    // A different layer from the offer's, since an ad can be started from the offer and has to
    // cover it.
    context.layers.Place(Layer::Overlays, *overlay.overlay);
    overlay.overlay->AddComponent<Closable>(overlay.closeButton);
    WireAdOverlay(*context.managers.adOverlay, overlay);
}

}  // namespace scene
