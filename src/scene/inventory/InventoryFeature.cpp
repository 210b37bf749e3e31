#include "scene/inventory/InventoryFeature.h"

#include "inventory/InventoryEngine.h"
#include "platform/widgets/Button.h"
#include "scene/common/SceneContext.h"
#include "scene/common/UiFactory.h"
#include "scene/craft/CraftPanel.h"
#include "scene/inventory/ActionPanel.h"
#include "scene/inventory/InventoryPage.h"
#include "scene/inventory/SelectionList.h"
#include "ui/Closable.h"
#include "ui/SwitchPages.h"

namespace scene {

void AddInventoryFeature(SceneContext& context) {
    InventoryEngine& inventory = *context.managers.inventory;
    const InventoryPageParts page = BuildInventoryPage(context.pages);
    context.tabPages.push_back(page.page);
    inventory.inventory = page.page;
    inventory.scroll = page.scroll;

    const SelectionListParts selection = BuildSelectionList(*page.page);
    selection.fittingBar->AddComponent<Closable>(selection.cancelButton);
    WireSelectionList(inventory, selection);
    const CraftPanelParts craftPanel = BuildCraftPanel(*page.page);
    craftPanel.panel->AddComponent<Closable>(craftPanel.cancelButton);
    WireCraftPanel(*context.managers.craft, inventory, craftPanel);

    const ActionPanelParts actionPanel = BuildActionPanel(context.Canvas());
    context.layers.Place(Layer::Menus, *actionPanel.parent);
    // Escape does what a tap beside the panel does.
    actionPanel.parent->AddComponent<Closable>(actionPanel.closeButton);
    WireActionPanel(inventory, actionPanel);
    // Selling goes through the market screen, which covers the inventory: the panel closes first
    // rather than wait behind it.
    InventoryEngine* engine = &inventory;
    OnClick(actionPanel.content[static_cast<size_t>(AdditionAction::Sell)],
            [engine, sell = context.links.sellSelectedOnMarket] {
                engine->CloseAddition();
                if (sell) sell();
            });
}

void LinkInventoryToTabBar(SceneContext& context) {
    // A page switch ends the inventory's selection mode.
    if (platform::GameObject* bar = context.Canvas().ChildNamed("TabBar"))
        context.managers.inventory->pageSwitcher = bar->GetComponent<SwitchPages>();
}

}  // namespace scene
