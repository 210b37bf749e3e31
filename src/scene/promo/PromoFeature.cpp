/*
 * Sets the address on the loader, builds the panel around the same Promocodes object, then layers
 * it and makes it closable.
 */
#include "scene/promo/PromoFeature.h"

#include "platform/core/GameObject.h"
#include "promo/Promocodes.h"
#include "promo/PromocodesInit.h"
#include "scene/common/SceneContext.h"
#include "scene/promo/PromoPanel.h"
#include "ui/Closable.h"

namespace scene {

void AddPromoFeature(SceneContext& context) {
    Promocodes& promocodes = *context.managers.promocodes;
    // Without a PromocodesInit beside Promocodes the address is left alone and the panel is still
    // built.
    if (auto* loader = promocodes.Object().GetComponent<PromocodesInit>())
        loader->listAddress = context.settings.promoListAddress;
    const PromoPanelParts parts = BuildPromoPanel(context.Canvas(), *context.topBar.bar, promocodes);
    context.layers.Place(Layer::Panels, *parts.panel);
    parts.panel->AddComponent<Closable>(parts.closeButton);
}

}  // namespace scene
