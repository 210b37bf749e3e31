#include "scene/shop/ShopFeature.h"

#include "catalogue/mainDB.h"
#include "scene/common/SceneContext.h"
#include "scene/shop/PurchasePanel.h"
#include "scene/shop/ShopPage.h"
#include "ui/Closable.h"

namespace scene {

void AddShopFeature(SceneContext& context) {
    const ShopPageParts page = BuildShopPage(context.pages, *context.managers.catalogue, context.links.openCaseFromShop);
    context.tabPages.push_back(page.page);

    const PurchasePanelParts purchase = BuildPurchasePanel(context.Canvas());
    platform::GameObject& root = context.layers.Place(Layer::Panels, *purchase.panel.mainObject);
    root.AddComponent<Closable>(purchase.closeButton);
    WirePurchasePanel(*context.managers.store, purchase);
}

}  // namespace scene
