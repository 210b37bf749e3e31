#include "scene/shop/ShopFeature.h"

#include "catalogue/mainDB.h"
#include "market/StoreEngine.h"
#include "scene/common/SceneContext.h"
#include "scene/shop/PurchasePanel.h"
#include "scene/shop/PurchaseToast.h"
#include "scene/shop/ShopPage.h"
#include "ui/Closable.h"
#include "ui/EnterToConfirm.h"

namespace scene {

void AddShopFeature(SceneContext& context) {
    const ShopPageParts page =
        BuildShopPage(context.pages, *context.managers.catalogue, context.links.openCaseFromShop);
    context.tabPages.push_back(page.page);

    StoreEngine* store = context.managers.store;
    const PurchasePanelParts purchase = BuildPurchasePanel(context.Canvas());
    platform::GameObject& root = context.layers.Place(Layer::Panels, *purchase.panel.mainObject);
    root.AddComponent<Closable>(purchase.closeButton);
    // Enter buys what the panel shows, but only what the balance covers: a refusal's offer is for a tap.
    root.AddComponent<ui::EnterToConfirm>(purchase.buyButton, [store] { return CanAffordPurchase(*store); });
    WirePurchasePanel(*store, purchase);

    // Below the case screen, which the toast's Open control brings up over it.
    const PurchaseToastParts toast = BuildPurchaseToast(context.Canvas());
    context.layers.Place(Layer::Menus, *toast.root);
    toast.toast->openOwnedCase = context.links.openOwnedCase;
    PurchaseToast* shown = toast.toast;
    shown->purchases = store->OnCasesBought.Subscribe(
        [shown](const mainDBTypes::CaseInfo& bought, int count) { shown->Show(bought.name, bought.icon, count); });
}

}  // namespace scene
