#include "scene/market/MarketFeature.h"

#include "catalogue/mainDB.h"
#include "platform/core/Log.h"
#include "scene/common/SceneContext.h"
#include "scene/market/MarketScene.h"
#include "ui/Closable.h"

namespace scene {

void AddMarketFeature(SceneContext& context) {
    platform::GameObject* shopPage = context.pages.ChildNamed("Shop");
    if (!shopPage) {
        platform::Log::Error("The market needs the shop page to divide into sections");
        return;
    }
    const MarketParts parts = BuildMarket(context.Canvas(), *shopPage, *context.managers.catalogue);
    // Opened from a page or the action panel; the overview and the currency gate's offer open over it.
    context.layers.Place(Layer::Screens, *parts.screen.root).AddComponent<Closable>(parts.screen.closeButton);
    context.layers.Place(Layer::Screens, *parts.filter.filterMain).AddComponent<Closable>(parts.filter.closeButton);
    WireMarket(*context.managers.store, *context.managers.filter, parts);
}

}  // namespace scene
