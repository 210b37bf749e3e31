#include "scene/inventory/InventoryFeature.h"

#include "inventory/InventoryEngine.h"
#include "platform/widgets/Button.h"
#include "scene/common/SceneContext.h"
#include "scene/inventory/ActionPanel.h"
#include "scene/inventory/InventoryPage.h"
#include "ui/Closable.h"

namespace scene {

void AddInventoryFeature(SceneContext& context) {
    InventoryEngine& inventory = *context.managers.inventory;
    const InventoryPageParts page = BuildInventoryPage(context.pages);
    context.tabPages.push_back(page.page);
    inventory.inventory = page.page;
    inventory.scroll = page.scroll;

    const ActionPanelParts actionPanel = BuildActionPanel(context.Canvas());
    context.layers.Place(Layer::Menus, *actionPanel.parent);
    // Escape does what a tap beside the panel does.
    actionPanel.parent->AddComponent<Closable>(actionPanel.closeButton);
    WireActionPanel(inventory, actionPanel);
}

}  // namespace scene
