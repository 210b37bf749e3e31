#include "scene/promo/PromoFeature.h"

#include "platform/core/GameObject.h"
#include "promo/Promocodes.h"
#include "promo/PromocodesInit.h"
#include "scene/common/GainText.h"
#include "scene/common/SceneContext.h"
#include "scene/promo/PromoPanel.h"
#include "ui/Closable.h"

namespace scene {

void AddPromoFeature(SceneContext& context) {
    Promocodes& promocodes = *context.managers.promocodes;
    if (auto* loader = promocodes.Object().GetComponent<PromocodesInit>())
        loader->listAddress = context.settings.promoListAddress;
    const PromoPanelParts parts = BuildPromoPanel(context.Canvas(), *context.topBar.bar, promocodes);
    context.layers.Place(Layer::Panels, *parts.panel);
    parts.panel->AddComponent<Closable>(parts.closeButton);
    // A redeemed code says what it added, after the history has it.
    if (const auto notice = context.links.showNotice) {
        auto recorded = std::move(promocodes.onRedeemed);
        promocodes.onRedeemed = [recorded, notice](const std::string& code, double gold, double coin) {
            if (recorded) recorded(code, gold, coin);
            notice(GainedCurrencyText(gold, coin));
        };
    }
}

}  // namespace scene
